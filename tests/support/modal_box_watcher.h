#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// Closes every modal message box that comes up while it lives and records
// what the box said, so that a widget test can check an error box instead
// of hanging on it.
class ModalBoxWatcher : public QObject {
    Q_OBJECT

public:
    struct SeenBox {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    ModalBoxWatcher();

    const QVector<SeenBox>& boxes() const { return boxes_; }
    // The single box seen since the last call; fails the test otherwise.
    SeenBox takeOnlyBox();

private:
    void closeModalBox();

    QTimer timer_;
    QVector<SeenBox> boxes_;
};
