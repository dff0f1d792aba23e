/*
 * Makes this process a child subreaper while the object lives. It records which children existed
 * before that. all_ended reaps and counts only the children gained since then. Children are listed
 * from /proc for every thread, because each thread has its own list.
 */
#include "descendants.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace test_support {
namespace {

// The children of this process, of every one of its threads.
std::vector<int> children()
{
    std::vector<int> pids;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(thread.path() / "children");
        // Each thread's "children" file holds the pids of that thread's children, separated by
        // spaces.
        for (int pid = 0; list >> pid;)
            pids.push_back(pid);
    }
    return pids;
}

}  // namespace

// earlier_ is taken before the process becomes a subreaper, so that orphans adopted later count as
// new.
Descendants::Descendants() : earlier_(children())
{
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
        throw std::runtime_error("this process cannot adopt orphans");
}

Descendants::~Descendants()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

bool Descendants::all_ended() const
{
    bool left = false;
    for (const int pid : children()) {
        if (std::find(earlier_.begin(), earlier_.end(), pid) == earlier_.end()) {
            // Counted as left even when waitpid just reaped it, so the call that reaps returns
            // false; a later call no longer lists that pid.
            left = true;
            ::waitpid(pid, nullptr, WNOHANG);
        }
    }
    return !left;
}

}  // namespace test_support
