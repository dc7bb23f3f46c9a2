#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <optional>

// What /proc tells of a process: its state (R, S, T for stopped, ...) and its parent.
struct ProcessStatus {
    char state = 0;
    qint64 parent = 0;
};

inline std::optional<ProcessStatus> processStatus(qint64 id)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (id <= 0 || !stat.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // "id (name) state parent ...": the name may hold spaces and parentheses; the rest follows the last ')'.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2 || fields.at(0).size() != 1) {
        return std::nullopt;
    }
    return ProcessStatus { fields.at(0).at(0), fields.at(1).toLongLong() };
}

// A process a test starts (a server, a second program, a tool it reads a file with), in a session
// of its own. What reaches the test's process group leaves it alone: when the shell that started the
// tests ends, the kernel sends SIGHUP and SIGCONT to every process of that group if one of them is
// stopped, which would wake a server the test stopped on purpose; a terminal's keys stop or end the
// whole group. As nothing else ends it with the test then, it ends when the thread that started it
// ends, however the test ends: start it from the test's main thread.
class OwnSessionProcess : public QProcess {
public:
    OwnSessionProcess()
    {
        setChildProcessModifier([] {
            ::setsid();
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
    }

    // Sends the signal to this process while it runs, and nowhere else: a process that is not
    // running has the id 0, and a signal to 0 reaches the whole process group of the test.
    bool signal(int number) const
    {
        const qint64 id = processId();
        return id > 0 && ::kill(static_cast<pid_t>(id), number) == 0;
    }

    bool stopped() const
    {
        const std::optional<ProcessStatus> status = processStatus(processId());
        return status && status->state == 'T';
    }
};
