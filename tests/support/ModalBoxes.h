#pragma once

// Real modal message boxes and modal lists in a window test, where modality is what is tested: a box
// is built as the program builds it and waits in its own event loop, blocking every other window, and
// a modal list is shown application-modal. While one waits, the test's next step runs, then the
// events that step queued, and only then is the box answered (with the script's answer, unless the
// step answered it) or the list closed.

#include "support/ScriptedMessageBoxes.h"
#include "windowing/QtServices.h"
#include "windowing/VernuboWindow.h"
#include "windowing/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

class ModalBoxes {
public:
    using Step = std::function<void()>;

    explicit ModalBoxes(ScriptedMessageBoxes& messages)
        : m_messages(messages)
    {
        messages.showWith([this](const ScriptedMessageBoxes::Asked& asked, MessageAnswer scripted) {
            return showBox(asked, scripted);
        });
    }
    ~ModalBoxes() { m_messages.showWith(nullptr); }
    ModalBoxes(const ModalBoxes&) = delete;
    ModalBoxes& operator=(const ModalBoxes&) = delete;

    // What the test does while the next box or modal list waits.
    void whileWaiting(Step step) { m_steps.append(std::move(step)); }

    // Modal lists run application-modal, as the program runs them, instead of only being shown.
    void runModalLists(Windows& windows)
    {
        windows.setModalRunner([this](QWidget& list) {
            QPointer<QWidget> shown(&list);
            list.setWindowModality(Qt::ApplicationModal);
            if (auto* vernubo = qobject_cast<VernuboWindow*>(&list)) {
                vernubo->showWindow();
            } else {
                list.show();
            }
            waitWith(nextStep());
            if (shown) {
                shown->close();
            }
        });
    }

    // The boxes shown so far.
    int shown() const { return m_shown; }

private:
    Step nextStep() { return m_steps.isEmpty() ? Step() : m_steps.takeFirst(); }

    // Runs the step while the modal window waits, then what it queued.
    static void waitWith(const Step& step)
    {
        if (step) {
            step();
        }
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    MessageAnswer showBox(const ScriptedMessageBoxes::Asked& asked, MessageAnswer scripted)
    {
        ++m_shown;
        const auto box
            = makeMessageBox(asked.text, asked.code, asked.title, asked.over ? shownOver(*asked.over) : nullptr);
        QMessageBox* waiting = box.get();
        QTimer::singleShot(0, waiting, [waiting, scripted, step = nextStep()] {
            waitWith(step);
            // A box the step answered itself (a press of one of its buttons) keeps that answer.
            if (waiting->isHidden()) {
                return;
            }
            const bool first = scripted == MessageAnswer::Ok || scripted == MessageAnswer::Yes;
            QAbstractButton* chosen = first ? waiting->defaultButton() : waiting->escapeButton();
            chosen->click();
        });
        box->exec();
        return answerOf(*box, asked.code);
    }

    ScriptedMessageBoxes& m_messages;
    QList<Step> m_steps;
    int m_shown = 0;
};
