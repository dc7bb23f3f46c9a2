#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Watches a test's queries that could loop for good: a query that has not answered after a limit far
// beyond any real answer fails the test program at once, naming the query, where the loop would keep
// it running until CTest's own time is up. The queries run on the test's thread, as a screen reader's
// do on the program's; the watch only waits beside them.
class QueryWatch {
public:
    explicit QueryWatch(std::chrono::seconds limit = std::chrono::seconds(30))
        : m_limit(limit)
        , m_since(std::chrono::steady_clock::now())
        , m_thread([this] { watch(); })
    {
    }

    ~QueryWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }

    QueryWatch(const QueryWatch&) = delete;
    QueryWatch& operator=(const QueryWatch&) = delete;

    // The query about to be asked.
    void asking(std::string query)
    {
        const std::lock_guard lock(m_mutex);
        m_query = std::move(query);
        m_since = std::chrono::steady_clock::now();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            m_changed.wait_until(lock, m_since + m_limit);
            if (!m_done && std::chrono::steady_clock::now() >= m_since + m_limit) {
                std::fprintf(stderr, "Failure: %s gave no answer in %lld s: it loops\n", m_query.c_str(),
                    static_cast<long long>(m_limit.count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_query = "the first query";
    std::chrono::steady_clock::time_point m_since;
    bool m_done = false;
    std::thread m_thread;
};
