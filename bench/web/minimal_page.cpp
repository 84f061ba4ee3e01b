// The yardstick of the browser benchmark: the smallest Qt Widgets program in a page, one window
// with one label, built with the same Qt and options as the program and loaded by the same page.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Quorvant"));
    // As the program shows its windows: show() would make the window fill the page.
    label.setVisible(true);
    return QApplication::exec();
}
