#include "engine/window/window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace dz {
namespace {

/// What the process writes to its standard error, at the level of the file descriptor, while this lives: the GL
/// driver writes there directly.
class StandardErrorCapture {
public:
    StandardErrorCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        restore();
        std::fclose(file_);
    }

    std::string text() {
        restore();
        std::rewind(file_);
        std::string written;
        for (int c; (c = std::fgetc(file_)) != EOF;) written += static_cast<char>(c);
        return written;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(std::exchange(saved_, -1));
    }

    std::FILE* file_;
    int saved_;
};

TEST(WindowTest, AContextWithGlsOwnThreadWritesNothingToTheTerminal) {
    StandardErrorCapture capture;
    Window::openOffScreen().reset();
    EXPECT_EQ(capture.text(), "");
}

}  // namespace
}  // namespace dz
