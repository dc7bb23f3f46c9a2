#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

// While it lives, no file of this process may grow beyond `bytes`: a write that crosses the limit
// writes what fits and the next one fails, exactly as on a full disk, while bytes a file already
// holds can be written over.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::int64_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Past the limit the system sends SIGXFSZ, which would end the process: the write is to
        // fail instead.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = rlim_t(bytes);
        m_applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool applied() const { return m_applied; }

private:
    rlimit m_before {};
    void (*m_handler)(int) = nullptr;
    bool m_applied = false;
};
