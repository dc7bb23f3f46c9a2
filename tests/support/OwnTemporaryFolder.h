#pragma once

// A folder of the test program's own in the temporary folder, made the temporary folder of the program
// and of everything it starts (TMPDIR, which QDir::tempPath() and so every QTemporaryDir reads), so that
// what they leave there goes with it. A watcher process, in a session of its own and not the program's
// child, removes the folder once the program has ended, however it ends: at its end, by SIGTERM to the
// suite's process group (a timeout, a cancelled job), or killed (CTest's limit), where no clean-up of
// the program's own runs. Made before any thread is started and before any other static object
// (init_priority), some of which make temporary folders; at its end it waits until the watcher has
// removed the folder.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder();
    ~OwnTemporaryFolder();
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

private:
    int m_held = -1; // the end of the pipe the watcher reads until it is closed
    int m_removed = -1; // the end of the pipe the watcher closes once the folder is gone
};
