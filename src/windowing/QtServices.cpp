#include "windowing/QtServices.h"

#include "platform/BlankTrim.h"
#include "platform/ProgramTitle.h"
#include "windowing/ReadOnlyText.h"
#include "windowing/VernuboWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

#include <algorithm>

namespace {

// Pixels a title bar gives to its icon, its close button and their margins.
constexpr int TitleBarButtons = 120;

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(
    const QString& text, MessageCode code, const QString& title, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    // The texts break their lines with CR LF, which the box shows as they are; a screen reader is
    // given them with plain line breaks, as it reads any other text. It reads the box's text when
    // the box opens from the label that labels nothing, and its description after that: the box
    // has no description, which would say the text twice.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(fromCrLf(text));
    }
    switch (code) {
    case MessageCode::YesNoQuestion:
        box->setIcon(QMessageBox::Question);
        break;
    case MessageCode::OkExclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case MessageCode::OkInformation:
    case MessageCode::OkCancelInformation:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    if (code == MessageCode::YesNoQuestion) {
        first = box->addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        second = box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
    } else {
        first = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        if (code == MessageCode::OkCancel || code == MessageCode::OkCancelInformation) {
            second = box->addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        }
    }
    box->setDefaultButton(first);
    box->setEscapeButton(second ? second : first);
    // The window manager cuts a title that is wider than its box ("Vernubo 3.0 - S…o terminato"):
    // the box is made at least as wide as its whole title with the frame's buttons beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int width = QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarButtons;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
            grid->columnCount());
    }
    return box;
}

namespace {

// The answer of a box whose first button (OK or Sì) was chosen, or not.
MessageAnswer answerFor(bool firstChosen, MessageCode code)
{
    if (code == MessageCode::YesNoQuestion) {
        return firstChosen ? MessageAnswer::Yes : MessageAnswer::No;
    }
    const bool hasCancel = code == MessageCode::OkCancel || code == MessageCode::OkCancelInformation;
    return firstChosen || !hasCancel ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer answerOf(const QMessageBox& box, MessageCode code)
{
    return answerFor(box.clickedButton() && box.clickedButton() == box.defaultButton(), code);
}

QWidget* shownOver(QWidget& window)
{
    QWidget* own = window.window();
    return own->isVisible() ? own : QApplication::activeWindow();
}

MessageAnswer QtMessageBoxes::show(QWidget& over, const QString& text, MessageCode code, const QString& title)
{
    auto box = makeMessageBox(text, code, title, shownOver(over));
    QPointer<QMessageBox> open(box.get());
    box->exec();
    if (!open) {
        // The window went while the box waited, and took its box with it: no button was chosen.
        static_cast<void>(box.release());
        return answerFor(false, code);
    }
    return answerOf(*box, code);
}

void QtMessageBoxes::beep()
{
    QApplication::beep();
}

namespace {

// The room, in pixels, between the help window's edges and its text.
constexpr int topicGap = 8;

// Where the text marked by the anchor of that name begins, or -1 where no text carries it.
int anchorPosition(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An anchor with no text of its own marks the block that follows it.
        if (block.charFormat().anchorNames().contains(name)) {
            return block.position();
        }
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            if (run.fragment().charFormat().anchorNames().contains(name)) {
                return run.fragment().position();
            }
        }
    }
    return -1;
}

} // namespace

HtmlHelp::HtmlHelp(QString helpFile)
    : m_helpFile(std::move(helpFile))
{
}

void HtmlHelp::showTopic(int topic)
{
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setObjectName(QStringLiteral("HelpWindow"));
        m_window->setWindowTitle(QStringLiteral("Guida di ") + programTitle());
        m_window->setOpenExternalLinks(true);
        // The keyboard moves a cursor through the text, which a screen reader reads from, and Tab
        // and Enter take and follow its links.
        readByKeys(m_window);
        m_window->resize(640, 520);
        // The text wraps at the window's width, so no horizontal scroll bar is ever needed, and it
        // keeps some room from the window's edges.
        m_window->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_window->document()->setDocumentMargin(topicGap);
        // The help opens in the middle of the screen, as the dialogs do.
        centreOnScreen(*m_window);
    }
    if (QFileInfo::exists(m_helpFile)) {
        QUrl url = QUrl::fromLocalFile(m_helpFile);
        url.setFragment(QStringLiteral("topic%1").arg(topic));
        m_window->setSource(url);
        // The cursor, and so a screen reader, starts at the topic's heading.
        QTextCursor atTopic(m_window->document());
        atTopic.setPosition(std::max(0, anchorPosition(*m_window->document(), url.fragment())));
        m_window->setTextCursor(atTopic);
        m_window->scrollToAnchor(url.fragment());
    } else {
        m_window->setHtml(QStringLiteral("<h3>Guida non disponibile</h3><p>Impossibile trovare il file "
                                         "della guida:</p><p><tt>%1</tt></p>")
                              .arg(m_helpFile.toHtmlEscaped()));
    }
    m_window->show();
    m_window->raise();
    // The text takes the keys as the help opens, or comes to the front again.
    m_window->activateWindow();
    m_window->setFocus(Qt::OtherFocusReason);
    if (QFileInfo::exists(m_helpFile)) {
        // Laid out at its shown width, the topic's heading comes to the top with some room above it.
        m_window->scrollToAnchor(QStringLiteral("topic%1").arg(topic));
        QScrollBar* bar = m_window->verticalScrollBar();
        bar->setValue(std::max(bar->minimum(), bar->value() - topicGap));
    }
}

bool QtClipboard::setText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return false;
    }
    clipboard->clear();
    clipboard->setText(text);
    return clipboard->text() == text;
}

void QtWebBrowser::open(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

QString QtSaveFileDialog::askPath(QWidget& over, const QString& title, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(shownOver(over), title, suggested, filter);
}

bool installItalianTranslation(QCoreApplication& application)
{
    // Qt's own words (a text box's context menu, the standard dialogs) in Italian, like the rest.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
