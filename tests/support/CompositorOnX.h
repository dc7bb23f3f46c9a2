#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// weston on an X server of the test's own, through its X11 back end (tests/app/check-window-states.py
// starts both): the X server's own input is weston's seat, and weston writes each message it takes
// from a program or sends it to its log.

// xdotool on the X server the pointer and the keys go through, as the X server's own input: the one
// VERNUBO_TEST_SEAT_DISPLAY names (weston's, where the program runs on Wayland), else the program's
// own. Whether it ended well within wait milliseconds.
inline bool onTheSeat(const QStringList& arguments, int wait)
{
    QProcess xdotool;
    const QString seat = qEnvironmentVariable("VERNUBO_TEST_SEAT_DISPLAY");
    if (!seat.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), seat);
        xdotool.setProcessEnvironment(environment);
    }
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(wait) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// weston's log (VERNUBO_TEST_COMPOSITOR_LOG), read on as weston writes it: with its proto scope, one
// line a message, "[time][proto] client ADDRESS rq|ev INTERFACE@ID.NAME(ARGUMENTS)".
class CompositorLogLines {
public:
    // The whole lines weston has written since the last call.
    QStringList readOn()
    {
        QStringList lines;
        if (!m_file.isOpen()) {
            m_file.setFileName(qEnvironmentVariable("VERNUBO_TEST_COMPOSITOR_LOG"));
            if (!m_file.open(QIODevice::ReadOnly)) {
                return lines;
            }
        }
        m_unread += m_file.readAll();
        // weston writes whole lines; the last one may still be on its way.
        qsizetype start = 0;
        for (qsizetype end = m_unread.indexOf('\n'); end >= 0; end = m_unread.indexOf('\n', start)) {
            lines.append(QString::fromUtf8(m_unread.sliced(start, end - start)));
            start = end + 1;
        }
        m_unread.remove(0, start);
        return lines;
    }

private:
    QFile m_file;
    QByteArray m_unread;
};
