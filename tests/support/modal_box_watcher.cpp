/*
 * Polls every 5 ms for the application's active modal widget: a message box has its title, text
 * and icon recorded and is then accepted, while any other modal widget is simply closed.
 */
#include "support/modal_box_watcher.h"

#include <QApplication>
#include <QTest>

ModalBoxWatcher::ModalBoxWatcher()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::closeModalBox);
    timer_.start();
}

ModalBoxWatcher::SeenBox ModalBoxWatcher::takeOnlyBox()
{
    // QCOMPARE returns from its function on failure, so the lambda keeps it from leaving
    // takeOnlyBox; an empty list then yields a default SeenBox.
    [&] { QCOMPARE(boxes_.size(), 1); }();
    const SeenBox box = boxes_.isEmpty() ? SeenBox{} : boxes_.front();
    boxes_.clear();
    return box;
}

void ModalBoxWatcher::closeModalBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxes_.append({box->windowTitle(), box->text(), box->icon()});
        box->done(QMessageBox::Ok);
        return;
    }
    modal->close();
}
