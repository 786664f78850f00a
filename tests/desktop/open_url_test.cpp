/*
 * Checks OpenUrlOnDesktop with a script named xdg-open, which reports through a named pipe how
 * many arguments it got and the first of them.
 */
#include "desktop/open_url.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/files.h"
#include "support/headless_host.h"

namespace {

TEST(OpenUrl, HandsOnOnlyAddressesAndNeverThroughAShell) {
    HeadlessHost host;
    host.Launch();
    const auto opener = host.dataFolder.Path() / "xdg-open", pipe = host.dataFolder.Path() / "opened";
    ReplaceFile(opener, AsBytes("#!/bin/sh\necho \"$# $1\" >'" + pipe.string() + "'\n"));
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const std::string path = std::getenv("PATH");
    const std::string url = "https://example.org/?a=$(id); echo 'b c'";
    // The script itself needs no PATH: /bin/sh is absolute, and echo is built into the shell.
    setenv("PATH", host.dataFolder.Path().c_str(), 1);
    for (const char* text : {"", "--help", "/bin/sh", "-x http://example.org"}) EXPECT_FALSE(OpenUrlOnDesktop(text));
    const bool isOpened = OpenUrlOnDesktop(url);
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(isOpened);

    std::string received;
    // Opening the pipe waits until the script opens its end. The leading 1 shows that the spaces
    // in the url split nothing.
    std::getline(std::ifstream(pipe), received);
    EXPECT_EQ(received, "1 " + url);
}

}  // namespace
