#include "app/mainunit.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parzello"));
    // The form is laid out for the classic Windows dialog font; these stand
    // in for it where it is missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});

    // Qt's own dialogs (open, save) speak the user's language like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    TMainForm mainForm;
    mainForm.show();
    // Takes the keyboard at once, also where no window manager hands it over.
    mainForm.activateWindow();
    return QApplication::exec();
}
