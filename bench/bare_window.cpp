// The least a Qt program like Parzello shows: an empty main window with two
// tabs. It exists only to compare Parzello's start-up and memory with.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, QStringLiteral("Eingabe"));
    tabs->addTab(new QWidget, QStringLiteral("Ergebnis"));
    window.setCentralWidget(tabs);
    window.show();
    return QApplication::exec();
}
