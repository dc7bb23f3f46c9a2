#pragma once

#include "platform/Help.h"

#include <QList>

// Records the topics asked for, for tests.
class RecordingHelp : public Help {
public:
    void showTopic(int topic) override { m_topics.append(topic); }
    const QList<int>& topics() const { return m_topics; }

private:
    QList<int> m_topics;
};
