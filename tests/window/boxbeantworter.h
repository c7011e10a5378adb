#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Answers every modal message box that opens while it lives, the way a user
// would, and records what each box showed.
class BoxBeantworter : public QObject {
    Q_OBJECT

public:
    enum class Antwort { Ok, Abort, Enter, Escape, Schliessen };

    struct Box {
        QString titel;
        QString text;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        QMessageBox::StandardButtons knoepfe;
        QMessageBox::StandardButton standard = QMessageBox::NoButton;
        QMessageBox::StandardButton escape = QMessageBox::NoButton;
        QString zustand;  // what `beimOeffnen` saw while the box was up
    };

    // A box is answered once it has been open for `geduldMs` milliseconds.
    explicit BoxBeantworter(Antwort antwort = Antwort::Ok, int geduldMs = 0);

    QList<Box> boxen;
    // Called while a box is up, before it is answered.
    std::function<QString()> beimOeffnen;

private:
    void pruefe();

    Antwort antwort_;
    int geduldMs_;
    QTimer takt_;
    QMessageBox* offen_ = nullptr;
    QElapsedTimer offenSeit_;
};
