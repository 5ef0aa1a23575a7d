// measure PROGRAM [ARGS...] < input: runs PROGRAM with this stdin and its stdout discarded,
// then prints "<wall seconds> <peak resident KiB> <exit status or -signal>". A process of its
// own, so that the peak is the program's and not that of whoever started the measurement.
#include <chrono>
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: measure PROGRAM [ARGS...] < input\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    printf("%.6f %ld %d\n", secs, usage.ru_maxrss, code);
    return 0;
}
