// Runs a built program as a child process: given stdin bytes and arguments, returns its exact
// stdout and stderr bytes and how it ended. A time-out kills the child, so a hung program fails
// its test instead of hanging the run. Dialogue drives an interactive program line by line.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// True in a -DSANITIZE=ON build. There every start of a program costs 10 to 20 times a Release
// one and every run is several times slower: the time-outs below stretch fivefold, and tests
// that start thousands of programs take a smaller bound (the Release build runs them in full;
// the sanitizers need the code paths, not every input).
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// Path of a deliverable, bin/<name>.
std::string bin(const std::string& name);
// Path of a program that only the tests build, test-bin/<name>.
std::string test_bin(const std::string& name);
// Path below the source tree.
std::string source_path(const std::string& relative);

struct RunResult {
    std::string out, err;
    int code = -1;        // exit status, or -1 when ended by a signal
    int sig = 0;          // the signal that ended it, or 0
    bool timed_out = false;
    bool exited_ok() const { return code == 0 && !timed_out; }
};

// Time-outs are guards against a hung program, not timings: loose enough for a loaded machine.
struct RunOptions {
    std::vector<std::string> args;
    double timeout_s = 120;
    // Soft stack limit the child starts with; 8 MiB is the usual default of a shell.
    long long stack_limit = 8LL << 20;
};

RunResult run(const std::string& program, const std::string& input, const RunOptions& opt = {});
// The same, stdout only, failing the current test (and returning "") unless it exits with 0.
std::string run_ok(const std::string& program, const std::string& input);

class Dialogue {
public:
    explicit Dialogue(const std::string& program, const RunOptions& opt = {});
    ~Dialogue();
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;

    // Writes line + "\n" to the child's stdin; false once the child has closed it.
    bool send(const std::string& line);
    // Reads one line of stdout without its "\n"; false at end of output or on time-out.
    bool read_line(std::string& line, double timeout_s = 30);
    // Closes the child's stdin, waits for it to end and returns what it wrote after the last
    // line read, its stderr and its status.
    RunResult finish(double timeout_s = 30);

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string buf_, err_buf_;
    bool eof_ = false;
    bool fill(double timeout_s);
};

// Stress runs: a fixed seed unless STRESS_SEED is set, and a size factor (how many cases)
// of 1 unless STRESS_SCALE is set, so that CI runs the default and a person can run longer.
unsigned long long stress_seed();
int stress_scale();
