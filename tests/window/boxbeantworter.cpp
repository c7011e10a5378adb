/*
 * Polls with a timer for an active message box, lets it stand for the set time, records what it
 * shows and then answers it.
 */
#include "boxbeantworter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

BoxBeantworter::BoxBeantworter(Antwort antwort, int geduldMs) : antwort_(antwort), geduldMs_(geduldMs)
{
    connect(&takt_, &QTimer::timeout, this, &BoxBeantworter::pruefe);
    takt_.start(5);
}

void BoxBeantworter::pruefe()
{
    // Timer ticks also arrive in the nested event loop of a box run with exec(), so it can be
    // answered while its caller is still waiting.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        offen_ = nullptr;
        return;
    }
    if (box != offen_) {
        offen_ = box;
        offenSeit_.start();
    }
    if (offenSeit_.elapsed() < geduldMs_) {
        return;
    }
    // Reset before answering, so that the next box starts its own wait even if it has the same
    // address.
    offen_ = nullptr;
    Box b;
    b.titel = box->windowTitle();
    b.text = box->text();
    b.symbol = box->icon();
    b.knoepfe = box->standardButtons();
    b.standard = box->defaultButton() != nullptr ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    b.escape = box->escapeButton() != nullptr ? box->standardButton(box->escapeButton()) : QMessageBox::NoButton;
    if (beimOeffnen) {
        b.zustand = beimOeffnen();
    }
    // Recorded before the answer, which may close the box.
    boxen.append(b);

    switch (antwort_) {
    case Antwort::Ok: box->button(QMessageBox::Ok)->click(); break;
    case Antwort::Abort: box->button(QMessageBox::Abort)->click(); break;
    case Antwort::Enter: QTest::keyClick(box, Qt::Key_Return); break;
    case Antwort::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case Antwort::Schliessen: box->close(); break;
    }
}
