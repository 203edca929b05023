#pragma once

#include "app/mainunit.h"
#include "controls/numeric_spin_edit.h"
#include "support/child_of.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QStringList>

#include <array>
#include <memory>

// The object names of the seven length inputs, in the order of the input tab.
inline constexpr std::array<const char*, 7> lengthInputNames = {
    "linksed", "rechtsed", "obened", "untened", "TeilLinksed", "TeilUntenEd", "QuerEd"};

// What the length inputs show at start under a German locale.
inline const QStringList startInputTexts = {"20,00", "20,00", "20,00", "20,00",
                                            "10,00", "10,00", "14,14"};

// The base of a widget test of the main window: the window under test, and
// its controls found by name, the way a user finds them by their labels.
class MainFormFixture : public QObject {
protected:
    template <typename T> T* child(const char* name) const { return ChildOf<T>(*form_, name); }

    // Puts the text into the length input as typing it would, unread.
    void setInput(const char* name, const QString& text) const
    {
        child<controls::NumericSpinEdit>(name)->lineEdit()->setText(text);
    }

    // Types the texts into the length inputs, in the order of the input tab.
    void setInputs(const QStringList& texts) const
    {
        for (int i = 0; i < texts.size(); ++i)
            setInput(lengthInputNames[i], texts[i]);
    }

    QStringList inputTexts() const
    {
        QStringList texts;
        for (const char* name : lengthInputNames)
            texts << child<controls::NumericSpinEdit>(name)->text();
        return texts;
    }

    // The result tab's area, angle and diagonal.
    QStringList labels() const
    {
        return {child<QLabel>("flachlabel")->text(), child<QLabel>("winkellabel")->text(),
                child<QLabel>("diagonallabel")->text()};
    }

    std::unique_ptr<app::TMainForm> form_;
};
