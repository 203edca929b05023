/*
 * Checks the main form's two bitmap buttons against the form description file and against their
 * own drawn look. A helper streams through that XML and collects, for each TBitBtnXP widget, the
 * names of the properties it sets besides geometry; one test compares these lists with what each
 * button says it writes. Every other test works on a main form shown fresh in init and destroyed
 * in cleanup, reading caption, kind, glyph and default state from the live buttons. The last test
 * walks the focus with Tab under two styles and compares the default button's state and pixels
 * before and after.
 */
#include "app/mainunit.h"
#include "controls/bit_btn_xp.h"
#include "support/pixel_art.h"
#include "support/shown_main_form.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <memory>

namespace {

// The properties the form description gives for each bitmap button, apart
// from its place on the form.
std::map<QString, QStringList> BitmapButtonPropertiesInTheForm()
{
    // MAINUNIT_UI gives the path; if the file cannot be opened, qFatal ends the whole run, so an
    // unreadable file can never pass as a form without buttons.
    QFile file(QStringLiteral(MAINUNIT_UI));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", MAINUNIT_UI);
    std::map<QString, QStringList> properties;
    QXmlStreamReader reader(&file);
    QString button;
    // Only start elements count and end tags are skipped, so each property is credited to
    // whichever widget element started last: after a TBitBtnXP named RenderBtn, a "text" property
    // lands in properties["RenderBtn"], while a later widget of another class empties button and
    // its properties are dropped.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == u"widget")
            button = attributes.value(QLatin1String("class")) == u"TBitBtnXP"
                         ? attributes.value(QLatin1String("name")).toString()
                         : QString();
        else if (reader.name() == u"property" && !button.isEmpty() &&
                 attributes.value(QLatin1String("name")) != u"geometry")
            properties[button] << attributes.value(QLatin1String("name")).toString();
    }
    // Entries only come into being through operator[], so a button whose only property is geometry
    // is missing from the map, and std::map keeps the names sorted.
    return properties;
}

} // namespace

class MainFormButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void berechnenIsAnOkButtonWithItsOwnCaption();
    void druckenIsACustomDefaultButtonWithAPrinter();
    void formGivesOnlyWhatTheButtonsWrite();
    void defaultButtonsAreActiveWhileAnInputHasTheFocus();
    void defaultButtonsStayDefaultWhileFocusTravels_data();
    void defaultButtonsStayDefaultWhileFocusTravels();

private:
    // Aborts with qFatal instead of returning null, so callers may dereference the result at once.
    TBitBtnXP* button(const char* name) const
    {
        auto* found = form_->findChild<TBitBtnXP*>(QString::fromLatin1(name));
        if (found == nullptr)
            qFatal("no bitmap button %s", name);
        return found;
    }

    // Owned by the test and reset in cleanup, so each test starts from a newly shown form.
    std::unique_ptr<app::TMainForm> form_;
};

void MainFormButtonsTest::init()
{
    form_ = ShowMainForm();
}

void MainFormButtonsTest::cleanup()
{
    form_.reset();
}

void MainFormButtonsTest::berechnenIsAnOkButtonWithItsOwnCaption()
{
    TBitBtnXP* render = button("RenderBtn");
    QCOMPARE(render->text(), QStringLiteral("Berechnen"));
    QCOMPARE(render->Kind(), TBitBtnXPKind::bkOK);
    // Both images go through the same Rgb32 step before the comparison, and the glyph must match
    // the stock bitmap of the OK kind.
    QCOMPARE(Rgb32(render->Glyph().toImage()), Rgb32(controls::KindBitmap(TBitBtnXPKind::bkOK)));
    QCOMPARE(render->NumGlyphs(), 2);
    QVERIFY(render->isDefault());
    QCOMPARE(render->ModalResult(), int(mrOk));
}

void MainFormButtonsTest::druckenIsACustomDefaultButtonWithAPrinter()
{
    TBitBtnXP* print = button("DurckBtn");
    QCOMPARE(print->text(), QStringLiteral("Drucken"));
    QCOMPARE(print->Kind(), TBitBtnXPKind::bkCustom);
    QVERIFY(print->isDefault());
    QCOMPARE(print->ModalResult(), int(mrOk));
    const QImage glyph = print->Glyph().toImage();
    // Width 32 with two glyphs means two 16 × 16 pictures side by side.
    QCOMPARE(glyph.size(), QSize(32, 16));
    QCOMPARE(print->NumGlyphs(), 2);
    // Olive in the bottom-left corner: the transparent colour.
    QCOMPARE(glyph.pixel(0, 15), testcolors::olive);
}

void MainFormButtonsTest::formGivesOnlyWhatTheButtonsWrite()
{
    const auto inTheForm = BitmapButtonPropertiesInTheForm();
    // Exactly two bitmap buttons are expected; a third in the description fails here before any
    // per-button comparison.
    QCOMPARE(inTheForm.size(), size_t(2));
    for (const auto& [name, properties] : inTheForm) {
        QStringList written = button(qPrintable(name))->PropertiesToWrite();
        QStringList given = properties;
        // Both lists are sorted, so only which names appear counts, not their order; a name given
        // twice still has to appear twice on both sides.
        written.sort();
        given.sort();
        QCOMPARE(given, written);
    }
}

void MainFormButtonsTest::defaultButtonsAreActiveWhileAnInputHasTheFocus()
{
    // With an input focused, RenderBtn looks active while DurckBtn does not, although both report
    // isDefault in the tests above.
    form_->findChild<QWidget*>(QStringLiteral("linksed"))->setFocus();
    QVERIFY(button("RenderBtn")->IsActiveLook());
    button("RenderBtn")->setFocus();
    QVERIFY(button("RenderBtn")->IsActiveLook());
    QVERIFY(!button("DurckBtn")->IsActiveLook());
}

void MainFormButtonsTest::defaultButtonsStayDefaultWhileFocusTravels_data()
{
    // Two styles times two tabs make four rows; each names the tab, the widget the walk starts
    // from and the button expected to be the default on that tab.
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("defaultButton");
    for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        QTest::addRow("%s, input tab", qPrintable(style))
            << style << 0 << QStringLiteral("linksed") << QStringLiteral("RenderBtn");
        QTest::addRow("%s, result tab", qPrintable(style))
            << style << 1 << QStringLiteral("captionEd") << QStringLiteral("DurckBtn");
    }
}

// Tab takes the focus once round the tab, over the default button and back:
// the button is as default as before, of the same kind, and drawn alike.
void MainFormButtonsTest::defaultButtonsStayDefaultWhileFocusTravels()
{
    QFETCH(QString, style);
    QFETCH(int, tab);
    QFETCH(QString, start);
    QFETCH(QString, defaultButton);
    // The style is put back once every reading is taken but before any check, because a failing
    // QVERIFY returns from the function and would otherwise leave the changed style for the
    // following rows.
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(style);
    form_->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(tab);
    auto* first = form_->findChild<QWidget*>(start);
    first->setFocus();
    TBitBtnXP* target = button(qPrintable(defaultButton));
    const TBitBtnXPKind kindBefore = target->Kind();
    const QImage before = target->grab().toImage();
    QVERIFY(target->IsActiveLook());

    bool passedTheButton = false;
    // Bounds the walk: if the focus chain never returns to first, the loop ends after 40 Tab
    // presses and backAtTheStart fails instead of the test hanging.
    constexpr int mostStops = 40;
    for (int stop = 0; stop < mostStops; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Remembers whether the focus ever sat on the button, since by the end it is back on
        // first.
        passedTheButton = passedTheButton || QApplication::focusWidget() == target;
        if (QApplication::focusWidget() == first)
            break;
    }
    const bool backAtTheStart = QApplication::focusWidget() == first;
    const bool isDefault = target->isDefault();
    const TBitBtnXPKind kindAfter = target->Kind();
    const bool activeLook = target->IsActiveLook();
    const QImage after = target->grab().toImage();
    QApplication::setStyle(styleBefore);

    QVERIFY(passedTheButton);
    QVERIFY(backAtTheStart);
    QVERIFY(isDefault);
    QCOMPARE(kindAfter, kindBefore);
    QVERIFY(activeLook);
    // The grab is compared pixel for pixel with the one taken before the walk, under the same
    // style.
    QCOMPARE(after, before);
}

QTEST_MAIN(MainFormButtonsTest)
#include "mainform_buttons_test.moc"
