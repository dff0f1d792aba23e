// Everything that the programs a test starts start in turn, kept within
// reach of the test: while the object lives, an orphan below this process
// is adopted by it rather than by the system (it is a child subreaper). A
// test can then wait until every process a program started, detached or
// not, has ended, and only then look for what none of them may have done.
#pragma once

#include <vector>

namespace test_support {

class Descendants {
public:
    Descendants();
    ~Descendants();
    Descendants(const Descendants&) = delete;
    Descendants& operator=(const Descendants&) = delete;

    // Reaps the children that this process has gained since the object was
    // made and that have ended; true once none of them is left. A
    // ChildProcess started meanwhile must have been waited for first.
    bool all_ended() const;

private:
    std::vector<int> earlier_;  // such as an X server: not ours to reap
};

}  // namespace test_support
