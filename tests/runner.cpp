/*
 * Starts test programs as child processes wired to three pipes, feeds stdin and collects stdout
 * and stderr under a deadline, then reaps the child into a RunResult. run does a one-shot
 * exchange, while Dialogue keeps a child alive for line-by-line talk: send, read_line (which
 * buffers through fill), then finish, which closes stdin, drains both streams and reaps. spawn,
 * read_some and reap serve both paths. SIGPIPE is ignored in this process and restored in each
 * child.
 */
#include "runner.h"

#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

std::string bin(const std::string& name) { return std::string(BIN_DIR) + "/" + name; }
std::string test_bin(const std::string& name) { return std::string(TEST_BIN_DIR) + "/" + name; }
std::string source_path(const std::string& relative) { return std::string(SOURCE_DIR) + "/" + relative; }

namespace {

using Clock = std::chrono::steady_clock;

// Clamped to 0 so a passed deadline reads as 0, which every caller takes as expiry.
int remaining_ms(Clock::time_point deadline) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return ms < 0 ? 0 : (int)ms;
}

// Fractions are kept: 0.5 becomes 500000 microseconds.
Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::microseconds((long long)(seconds * 1e6));
}

// A caller's time-out, stretched in a sanitized build.
double guard(double seconds) { return kSanitized ? seconds * 5 : seconds; }

// Starts program with three pipes; the child's ends are closed in the parent.
pid_t spawn(const std::string& program, const RunOptions& opt, int& in, int& out, int& err) {
    // O_CLOEXEC keeps stray pipe ends out of the child and of later children, since an inherited
    // write end of an output pipe would keep the parent from ever seeing EOF; dup2 clears the flag
    // on descriptors 0 to 2.
    int pin[2], pout[2], perr[2];
    if (pipe2(pin, O_CLOEXEC) || pipe2(pout, O_CLOEXEC) || pipe2(perr, O_CLOEXEC)) abort();
    std::vector<std::string> argv_s{program};
    argv_s.insert(argv_s.end(), opt.args.begin(), opt.args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) abort();
    if (pid == 0) {
        dup2(pin[0], 0);
        dup2(pout[1], 1);
        dup2(perr[1], 2);
        // Only the soft limit changes; the hard limit is written back as read.
        rlimit rl;
        getrlimit(RLIMIT_STACK, &rl);
        rl.rlim_cur = (rlim_t)opt.stack_limit;
        setrlimit(RLIMIT_STACK, &rl);
        // An ignored disposition survives execv, so the child would otherwise not die on a broken
        // pipe as it normally does.
        signal(SIGPIPE, SIG_DFL);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; the message goes into the stderr pipe, and 127 shows up
        // as r.code.
        dprintf(2, "cannot run %s: %s\n", program.c_str(), strerror(errno));
        _exit(127);
    }
    // Without these closes the parent would hold the write ends itself and never see EOF when the
    // child exits.
    close(pin[0]);
    close(pout[1]);
    close(perr[1]);
    in = pin[1];
    out = pout[0];
    err = perr[0];
    // Non-blocking stdin lets a large input be written piecewise between reads, so the parent
    // cannot stall while the child waits on a full stdout pipe.
    fcntl(in, F_SETFL, O_NONBLOCK);
    return pid;
}

// EOF or a real error closes fd and sets it to -1, which is how callers learn the stream has
// ended; EINTR and EAGAIN leave it open for the next poll.
void read_some(int& fd, std::string& into) {
    char buf[65536];
    ssize_t k = read(fd, buf, sizeof buf);
    if (k > 0) {
        into.append(buf, k);
    } else if (k == 0 || (errno != EINTR && errno != EAGAIN)) {
        close(fd);
        fd = -1;
    }
}

// Polls every millisecond; at the deadline the child is killed and waited on blocking. code is set
// only on a normal exit and sig only on a signal.
void reap(pid_t pid, RunResult& r, Clock::time_point deadline) {
    int status = 0;
    for (;;) {
        pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (remaining_ms(deadline) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.timed_out = true;
            break;
        }
        usleep(1000);
    }
    if (WIFEXITED(status)) {
        r.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        r.sig = WTERMSIG(status);
    }
}

// A static object, so SIGPIPE is ignored before any test runs; a write to a dead child then fails
// with EPIPE instead of killing the test binary.
struct IgnoreSigpipe {
    IgnoreSigpipe() { signal(SIGPIPE, SIG_IGN); }
} ignore_sigpipe;

}  // namespace

RunResult run(const std::string& program, const std::string& input, const RunOptions& opt) {
    RunResult r;
    int in, out, err;
    pid_t pid = spawn(program, opt, in, out, err);
    const double limit = guard(opt.timeout_s);
    auto deadline = after(limit);
    size_t written = 0;
    if (input.empty()) { close(in); in = -1; }
    // Ends at EOF on both outputs, not at the child's exit; reap handles the exit.
    while ((out >= 0 || err >= 0) && !r.timed_out) {
        pollfd fds[3];
        int nf = 0;
        int idx_in = -1, idx_out = -1, idx_err = -1;
        if (in >= 0) { idx_in = nf; fds[nf++] = {in, POLLOUT, 0}; }
        if (out >= 0) { idx_out = nf; fds[nf++] = {out, POLLIN, 0}; }
        if (err >= 0) { idx_err = nf; fds[nf++] = {err, POLLIN, 0}; }
        int ms = remaining_ms(deadline);
        if (ms == 0) { r.timed_out = true; break; }
        // Errors such as EINTR just retry; the deadline check bounds the loop.
        if (poll(fds, nf, ms) < 0) continue;
        if (idx_in >= 0 && fds[idx_in].revents) {
            ssize_t k = write(in, input.data() + written, input.size() - written);
            if (k > 0) written += k;
            // A child that stops reading early (or has ended) gets no more input.
            if (k < 0 && errno != EAGAIN && errno != EINTR) written = input.size();
            // Closing after the last byte gives the child its EOF.
            if (written == input.size()) { close(in); in = -1; }
        }
        if (idx_out >= 0 && fds[idx_out].revents) read_some(out, r.out);
        if (idx_err >= 0 && fds[idx_err].revents) read_some(err, r.err);
    }
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    if (err >= 0) close(err);
    if (r.timed_out) kill(pid, SIGKILL);
    // Without a time-out, the child gets a fresh full limit to exit after its outputs close.
    reap(pid, r, r.timed_out ? Clock::now() : after(limit));
    return r;
}

std::string run_ok(const std::string& program, const std::string& input) {
    RunResult r = run(program, input);
    EXPECT_TRUE(r.exited_ok()) << program << " code " << r.code << " signal " << r.sig
                               << (r.timed_out ? " (timed out)" : "") << "\nstderr: " << r.err
                               << "\ninput: " << input.substr(0, 2000);
    return r.exited_ok() ? r.out : std::string();
}

// Same pipes and non-blocking stdin as run.
Dialogue::Dialogue(const std::string& program, const RunOptions& opt) {
    pid_ = spawn(program, opt, in_, out_, err_);
}

// Kills the child only if finish did not already reap it.
Dialogue::~Dialogue() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {in_, out_, err_})
        if (fd >= 0) close(fd);
}

// Appends the line end. On EAGAIN it waits up to a second for room and retries, so it returns only
// once everything is written or stdin fails, for example with EPIPE.
bool Dialogue::send(const std::string& line) {
    if (in_ < 0) return false;
    std::string data = line + "\n";
    size_t done = 0;
    while (done < data.size()) {
        ssize_t k = write(in_, data.data() + done, data.size() - done);
        if (k > 0) {
            done += k;
        } else if (k < 0 && errno == EAGAIN) {
            pollfd p{in_, POLLOUT, 0};
            poll(&p, 1, 1000);
        } else if (k < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Waits for more stdout (collecting stderr meanwhile); false at end of output or time-out.
bool Dialogue::fill(double timeout_s) {
    auto deadline = after(timeout_s);
    size_t before = buf_.size();
    while (out_ >= 0 && buf_.size() == before) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        int nf = err_ >= 0 ? 2 : 1;
        int ms = remaining_ms(deadline);
        if (ms == 0) return false;
        // A time-out or poll error loops back, and the deadline check ends the wait. stderr is
        // drained meanwhile so a chatty child cannot block on it.
        if (poll(fds, nf, ms) <= 0) continue;
        if (fds[0].revents) read_some(out_, buf_);
        if (nf == 2 && fds[1].revents) read_some(err_, err_buf_);
    }
    return buf_.size() > before;
}

// Returns the line without its line end and keeps the rest buffered. A trailing line with no line
// end is never returned here, but finish hands it back in r.out.
bool Dialogue::read_line(std::string& line, double timeout_s) {
    auto deadline = after(guard(timeout_s));
    for (;;) {
        size_t nl = buf_.find('\n');
        if (nl != std::string::npos) {
            line = buf_.substr(0, nl);
            buf_.erase(0, nl + 1);
            return true;
        }
        // Passing the remaining time keeps one deadline across several fills.
        double left = remaining_ms(deadline) / 1000.0;
        if (left <= 0 || !fill(left)) return false;
    }
}

// Closing stdin signals EOF; any stream still open at the deadline counts as a time-out, and reap
// then kills the child at once. Unread buffered lines go into r.out.
RunResult Dialogue::finish(double timeout_s) {
    RunResult r;
    if (in_ >= 0) { close(in_); in_ = -1; }
    auto deadline = after(guard(timeout_s));
    while ((out_ >= 0 || err_ >= 0) && remaining_ms(deadline) > 0) {
        pollfd fds[2];
        int nf = 0, io = -1, ie = -1;
        if (out_ >= 0) { io = nf; fds[nf++] = {out_, POLLIN, 0}; }
        if (err_ >= 0) { ie = nf; fds[nf++] = {err_, POLLIN, 0}; }
        if (poll(fds, nf, remaining_ms(deadline)) <= 0) continue;
        if (io >= 0 && fds[io].revents) read_some(out_, buf_);
        if (ie >= 0 && fds[ie].revents) read_some(err_, err_buf_);
    }
    if (out_ >= 0 || err_ >= 0) r.timed_out = true;
    reap(pid_, r, r.timed_out ? Clock::now() : deadline);
    // Keeps the destructor from signalling a pid that has already been reaped.
    pid_ = -1;
    r.out = std::move(buf_);
    r.err = std::move(err_buf_);
    return r;
}

unsigned long long stress_seed() {
    const char* s = getenv("STRESS_SEED");
    // Parsed as decimal; without the variable a fixed seed makes stress runs repeat.
    return s ? strtoull(s, nullptr, 10) : 20261214ULL;
}

int stress_scale() {
    const char* s = getenv("STRESS_SCALE");
    // atoi gives 0 on non-numeric text; that and any value below 1 become 1.
    int k = s ? atoi(s) : 1;
    return k < 1 ? 1 : k;
}
