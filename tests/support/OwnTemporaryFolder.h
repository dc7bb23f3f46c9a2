#pragma once

// A folder of the test program's own in the temporary folder, made the temporary folder of the program
// and of everything it starts (TMPDIR, which QDir::tempPath() and so every QTemporaryDir reads), so that
// what they leave there goes with it. It also holds the program's own configuration, data, cache, state
// and runtime folders (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME, XDG_RUNTIME_DIR),
// so that nothing the program or Qt keeps for the user (the file dialog's history and last folder in
// QtProject.conf, a font cache) reaches the home of the user who runs the tests. A runtime folder the
// environment gives is kept where the program is to run on Wayland (QT_QPA_PLATFORM names wayland): the
// compositor's socket is there (a desktop script's weston). A test that needs other folders sets them
// itself, later (the archive's XDG_DATA_HOME).
//
// A watcher process, in a session of its own and not the program's child, removes the folder once the
// program has ended, however it ends: at its end, by SIGTERM to the suite's process group (a timeout, a
// cancelled job), or killed (CTest's limit), where no clean-up of the program's own runs. The watcher
// makes the folder itself, once it has left the program's process group, and sends its name back: a
// signal to the group while the program starts finds either no folder or one that a watcher out of its
// reach will remove, at once where the program did not live to read its name. Made before any thread is
// started and before any other static object (init_priority), some of which make temporary folders; at
// its end it waits until the watcher has removed the folder.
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

// The watcher's part, in the process that is to be the watcher: in a session of its own, with no standard
// streams, it makes a folder after pattern (mkdtemp's, which it fills in), writes its path on the pipe end
// named, and removes the folder once the pipe end held reads the end of its pipe. Where the path can not
// be written, the program that started it having ended before it read it, it removes the folder at once.
void watchTemporaryFolder(char* pattern, int held, int named);
