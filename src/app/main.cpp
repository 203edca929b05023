#include "app/mainunit.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parzello"));
    // The form is laid out for the classic Windows dialog font; these stand
    // in for it where it is missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});

    TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
