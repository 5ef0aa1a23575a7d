// Linked into every program with -Wl,--wrap=main: the program's own main runs on a thread
// whose stack is 256 MiB, so a recursion 100010 frames deep fits whatever `ulimit -s` the
// program was started under (a raised RLIMIT_STACK would need a hard limit that allows it).
// The thread is the only one; the first thread just waits for it, then returns its status
// through the usual exit path, so output, status and signals are those of a plain main.
#include <pthread.h>

#include <cstdio>
#include <cstdlib>

extern "C" int __real_main(int argc, char** argv, char** envp);

namespace {

constexpr size_t kStack = size_t(256) << 20;

struct Args {
    int argc;
    char** argv;
    char** envp;
    int status;
};

void* run_main(void* p) {
    Args* a = static_cast<Args*>(p);
    a->status = __real_main(a->argc, a->argv, a->envp);
    return nullptr;
}

}  // namespace

extern "C" int __wrap_main(int argc, char** argv, char** envp) {
    Args a{argc, argv, envp, 0};
    pthread_attr_t attr;
    pthread_t thread;
    if (pthread_attr_init(&attr) != 0 || pthread_attr_setstacksize(&attr, kStack) != 0 ||
        pthread_create(&thread, &attr, run_main, &a) != 0) {
        fputs("cannot reserve a 256 MiB stack\n", stderr);
        abort();
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    return a.status;
}
