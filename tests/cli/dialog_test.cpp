// quotiva-cli as a coprocess: a script writes a line and waits for its
// answer before it writes the next, as bash's coproc or Python's Popen do.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Long enough for a loaded machine; the answer itself takes microseconds.
// Only a program that waits for more input before answering runs into it.
constexpr int Geduld = 20000;  // milliseconds

// quotiva-cli started with pipes to its standard input and output; ended
// (killed if it still runs) when the dialogue goes out of scope.
class TDialog {
public:
    explicit TDialog(const std::vector<std::string>& argumente)
    {
        int ein[2];
        int aus[2];
        if (::pipe(ein) != 0 || ::pipe(aus) != 0) {
            return;
        }
        kind_ = ::fork();
        if (kind_ == 0) {
            ::dup2(ein[0], STDIN_FILENO);
            ::dup2(aus[1], STDOUT_FILENO);
            for (const int fd : {ein[0], ein[1], aus[0], aus[1]}) {
                ::close(fd);
            }
            std::vector<char*> argv = {const_cast<char*>(QUOTIVA_CLI)};
            for (const std::string& a : argumente) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(QUOTIVA_CLI, argv.data());
            ::_exit(127);
        }
        ::close(ein[0]);
        ::close(aus[1]);
        schreiben_ = ein[1];
        lesen_ = aus[0];
    }
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;
    ~TDialog()
    {
        Schliesse();
        if (lesen_ >= 0) {
            ::close(lesen_);
        }
        if (kind_ > 0) {
            ::kill(kind_, SIGKILL);
            ::waitpid(kind_, nullptr, 0);
        }
    }

    bool Gestartet() const { return kind_ > 0; }

    void Schreibe(const std::string& text) const
    {
        ASSERT_EQ(::write(schreiben_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // The next `zeilen` lines of the answer, or what came of them before the
    // program stopped answering.
    std::string Antwort(int zeilen)
    {
        std::string antwort;
        while (zeilen > 0) {
            const std::size_t ende = gelesen_.find('\n');
            if (ende != std::string::npos) {
                antwort += gelesen_.substr(0, ende + 1);
                gelesen_.erase(0, ende + 1);
                --zeilen;
                continue;
            }
            pollfd p{lesen_, POLLIN, 0};
            if (::poll(&p, 1, Geduld) <= 0) {
                ADD_FAILURE() << "no answer after \"" << antwort << "\"";
                break;
            }
            char puffer[4096];
            const ssize_t n = ::read(lesen_, puffer, sizeof puffer);
            if (n <= 0) {
                ADD_FAILURE() << "output ended after \"" << antwort << "\"";
                break;
            }
            gelesen_.append(puffer, static_cast<std::size_t>(n));
        }
        return antwort;
    }

    void Schliesse()
    {
        if (schreiben_ >= 0) {
            ::close(schreiben_);
            schreiben_ = -1;
        }
    }

    // The exit status once standard input is closed, -1 if the program
    // does not end.
    int Ende()
    {
        Schliesse();
        pollfd p{lesen_, POLLIN, 0};
        while (::poll(&p, 1, Geduld) > 0) {
            char puffer[4096];
            if (::read(lesen_, puffer, sizeof puffer) <= 0) {
                int status = 0;
                ::waitpid(kind_, &status, 0);
                kind_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

private:
    pid_t kind_ = -1;
    int schreiben_ = -1;
    int lesen_ = -1;
    std::string gelesen_;
};

TEST(Dialog, EachLineIsAnsweredBeforeTheNextIsWritten)
{
    // A script that answers SIGPIPE itself is no concern here.
    ::signal(SIGPIPE, SIG_IGN);
    TDialog d({});
    ASSERT_TRUE(d.Gestartet());
    d.Schreibe("1/7\n");
    EXPECT_EQ(d.Antwort(1), "0,p142857\n");
    d.Schreibe("0,1p6\n");
    EXPECT_EQ(d.Antwort(1), "1/6\n");
    // Two lines at once and the beginning of a third: both answered, the
    // third once it is complete; a failure answers nothing here.
    d.Schreibe("1/0\n  \n1/8\n3,p1");
    EXPECT_EQ(d.Antwort(1), "0,125\n");
    d.Schreibe("42857\n");
    EXPECT_EQ(d.Antwort(1), "22/7\n");
    EXPECT_EQ(d.Ende(), 1);
}

// With --json every line is answered, failures too, and standard input
// among the arguments ("-") is read the same way.
TEST(Dialog, JsonAndArgumentsAroundStandardInput)
{
    ::signal(SIGPIPE, SIG_IGN);
    TDialog d({"--json", "1/2", "-"});
    ASSERT_TRUE(d.Gestartet());
    EXPECT_NE(d.Antwort(1).find("\"bruch\":\"1/2\""), std::string::npos);
    d.Schreibe("x\n");
    EXPECT_NE(d.Antwort(1).find("\"meldung\":\"keine Dezimalzahl"), std::string::npos);
    d.Schreibe("1/3\r\n");
    EXPECT_NE(d.Antwort(1).find("\"notation\":\"0,p3\""), std::string::npos);
    EXPECT_EQ(d.Ende(), 1);
}

}  // namespace
