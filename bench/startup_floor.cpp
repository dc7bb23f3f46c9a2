// The floor for the start-up benchmark: the smallest Qt Widgets program that shows a window, one
// label, and says "shown" once it has been painted, then quits.

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

class Label : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [] {
                std::puts("shown");
                std::fflush(stdout);
                QApplication::quit();
            });
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Label label(QStringLiteral("Vernubo"));
    label.show();
    return app.exec();
}
