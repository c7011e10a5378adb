/*
 * Adds entries to a context menu that copy a fraction in several notations and bases, save its
 * whole expansion to a file, or paste a notation from the clipboard into the edit field. Ergaenze
 * builds the entries and locks those that cannot run; each working entry carries its own copy of
 * the fraction or a share of one analysis, so a click needs no state from the window. The copy and
 * save handlers do their work inside MitFehleranzeige, while pasting talks only to the clipboard
 * and the field.
 */
#include "window/ergebnismenue.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <string_view>

#include "core/basen/basis.h"
#include "core/lesen/ausbasis.h"
#include "core/perioden/laengeninbasis.h"
#include "core/schreiben/inbasis.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/zahlen/pruefebasis.h"
#include "core/lesen/ausschreibweise.h"
#include "core/schreiben/entwicklung.h"
#include "core/zahlen/intzutext.h"
#include "core/perioden/periodenanalyse.h"
#include "core/schreiben/schreibweise.h"
#include "core/zahlen/systemfehler.h"
#include "window/fehleranzeige.h"
#include "window/fenstertexte.h"
#include "window/kontextmenue.h"
#include "window/meldungsbox.h"

namespace quotiva {
namespace {

// Each notation with a comma and with a point: the menu's forms 2k and 2k + 1.
struct TForm {
    // Holds references to the menu texts, so the table copies no strings and the texts must
    // outlive it.
    TSchreibweise art;
    const QString& mitKomma;
    const QString& mitPunkt;
};

// The order is part of the form number: form / 2 picks the row here and form % 2 the separator in
// Zeichen. Reordering either table changes what a form number copies.
const std::array<TForm, 4> Formen = {{
    {TSchreibweise::P, fenstertext::FormPKomma, fenstertext::FormPPunkt},
    {TSchreibweise::Klammern, fenstertext::FormKlammernKomma, fenstertext::FormKlammernPunkt},
    {TSchreibweise::Ueberstrich, fenstertext::FormUeberstrichKomma, fenstertext::FormUeberstrichPunkt},
    {TSchreibweise::LaTeX, fenstertext::FormLaTeXKomma, fenstertext::FormLaTeXPunkt},
}};
constexpr std::array<char, 2> Zeichen = {',', '.'};

QString Bruchtext(TBruch b)
{
    return QString::fromStdString(IntZuText(b.Zaehler) + "/" + IntZuText(b.Nenner));
}

// Why a save failed, in German: from the system's error number where the
// failing call left one, else from the kind of error Qt recorded.
QString Grund(const QFileDevice& datei, int systemfehler)
{
    // Without an error number, two Qt error kinds are mapped to one, so Systemfehler words them
    // like a real system error. Other kinds keep Qt's own text.
    if (systemfehler == 0) {
        switch (datei.error()) {
        case QFileDevice::ResourceError: systemfehler = ENOSPC; break;
        case QFileDevice::PermissionsError: systemfehler = EACCES; break;
        default: return datei.errorString();
        }
    }
    return QString::fromStdString(Systemfehler(systemfehler));
}

}  // namespace

// The window becomes the QObject parent and so deletes this object. The edit field is only
// borrowed and must stay alive as long as the menu entries can fire.
TErgebnisMenue::TErgebnisMenue(QWidget* fenster, QLineEdit* dezDarst)
    : QObject(fenster), fenster_(fenster), dezDarst_(dezDarst)
{
    // The handlers reach both dialogs through these members. An empty file name or an empty
    // optional means the user cancelled, and the handlers then stop without a message.
    Dateiwahl = [this](const QString& vorschlag) {
        return QFileDialog::getSaveFileName(fenster_, fenstertext::SpeichernTitel, vorschlag,
                                            fenstertext::SpeichernFilter);
    };
    Basiswahl = [this]() -> std::optional<int> {
        bool ok = false;
        const int basis =
            // Any number is taken: one outside the bases is answered with a
            // message, not silently reset by the box.
            QInputDialog::getInt(fenster_, fenstertext::AndereBasisTitel, fenstertext::AndereBasisFrage, 3,
                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1, &ok);
        return ok ? std::optional<int>(basis) : std::nullopt;
    };
}

// Without a fraction the entries still appear but are locked, so the menu keeps its layout. The
// fraction is fixed when the menu is built, and a later calculation does not change what an open
// menu copies.
void TErgebnisMenue::Ergaenze(QMenu* menue, std::optional<TBruch> bruch)
{
    // QMenu does not show the tooltips of its actions by default.
    menue->setToolTipsVisible(true);
    menue->addSeparator();
    // For the fraction 1/3 the entries end in " (1/3)"; without a fraction nothing is appended.
    const QString welcher = bruch ? QStringLiteral(" (") + Bruchtext(*bruch) + QLatin1Char(')') : QString();
    QMenu* kopieren = menue->addMenu(fenstertext::KopierenAls + welcher);
    // The other bases beside the eight forms, each with its whole period.
    QMenu* basen = menue->addMenu(fenstertext::KopierenInBasis + welcher);
    QAction* speichern = menue->addAction(fenstertext::GanzeEntwicklungSpeichern + welcher);
    const std::array<std::pair<int, const QString*>, 3> feste = {{
        {2, &fenstertext::Binaer}, {8, &fenstertext::Oktal}, {16, &fenstertext::Hexadezimal}}};
    for (const auto& [basis, name] : feste) {
        QAction* eintrag = basen->addAction(*name);
        if (!bruch) {
            continue;
        }
        // The period depends on the base, so each entry is checked and locked on its own. One
        // third has a period of 1 in base 10 but 2 in base 2.
        MitFehleranzeige([&, basis = basis] {
            if (LaengenInBasis(*bruch, basis).Periode > MaxSchreibweisePeriode) {
                Sperre(eintrag, fenstertext::PeriodeInBasisUeberEineMillion.arg(basis));
            }
        });
        // The fraction and the base are captured by value, because the click comes long after this
        // loop has ended.
        connect(eintrag, &QAction::triggered, this, [this, b = *bruch, basis = basis] { KopiereInBasis(b, basis); });
    }
    QAction* andere = basen->addAction(fenstertext::AndereBasis);
    if (bruch) {
        connect(andere, &QAction::triggered, this, [this, b = *bruch] {
            // Asked again after a base that does not exist, until one does or the user cancels.
            while (const std::optional<int> basis = Basiswahl()) {
                if (*basis >= MinBasis && *basis <= MaxBasis) {
                    KopiereInBasis(b, *basis);
                    return;
                }
                ZeigeMeldungsbox(fenstertext::BasisAusserhalb.arg(*basis));
            }
        });
    } else {
        Sperre(basen->menuAction(), fenstertext::NochNichtsBerechnet);
    }

    std::uint64_t periode = 0;
    if (bruch) {
        // Analysed once for the menu: every entry writes from this analysis.
        const auto analyse = std::make_shared<const TPeriodenAnalyse>(AnalysiereBruch(*bruch));
        periode = analyse->Periode;
        for (std::size_t i = 0; i < Formen.size() * Zeichen.size(); ++i) {
            // With i = 5, 5 / 2 = 2 picks Ueberstrich and 5 % 2 = 1 the point.
            const TForm& f = Formen[i / Zeichen.size()];
            connect(kopieren->addAction(i % Zeichen.size() == 0 ? f.mitKomma : f.mitPunkt), &QAction::triggered, this,
                    [this, analyse, i] { Kopiere(*analyse, static_cast<int>(i)); });
        }
        connect(speichern, &QAction::triggered, this,
                [this, b = *bruch, analyse] { Speichere(b, *analyse); });
    }
    if (!bruch) {
        Sperre(kopieren->menuAction(), fenstertext::NochNichtsBerechnet);
        Sperre(speichern, fenstertext::NochNichtsBerechnet);
    } else if (periode > MaxSchreibweisePeriode) {
        Sperre(kopieren->menuAction(), fenstertext::PeriodeUeberEineMillion);
        if (periode > MaxGanzePeriode) {
            Sperre(speichern, fenstertext::PeriodeUeberHundertMillionen);
        }
    }
    // Stays usable without a fraction, since it reads only the clipboard.
    connect(menue->addAction(fenstertext::EinfuegenAusAndererSchreibweise), &QAction::triggered, this,
            &TErgebnisMenue::FuegeEin);
}

// Takes the same form number the menu loop assigned: form 6 gives row 3, LaTeX, with the comma.
void TErgebnisMenue::Kopiere(const TPeriodenAnalyse& analyse, int form)
{
    MitFehleranzeige([&] {
        const auto i = static_cast<std::size_t>(form);
        QApplication::clipboard()->setText(QString::fromStdString(
            InSchreibweise(analyse, Formen[i / Zeichen.size()].art, Zeichen[i % Zeichen.size()])));
    });
}

void TErgebnisMenue::KopiereInBasis(TBruch bruch, int basis)
{
    MitFehleranzeige([&] {
        // Checked again here because a base typed by the user has not passed the check made for
        // the fixed entries.
        if (LaengenInBasis(bruch, basis).Periode > MaxSchreibweisePeriode) {
            ZeigeMeldungsbox(fenstertext::PeriodeInBasisUeberEineMillion.arg(basis));
            return;
        }
        QApplication::clipboard()->setText(QString::fromStdString(InBasis(bruch, basis)));
    });
}

// Streams the expansion piece by piece into the file while the progress dialog runs. It ends in
// one of three ways: committed, cancelled without a message, or failed with a message giving the
// reason.
void TErgebnisMenue::Speichere(TBruch bruch, const TPeriodenAnalyse& analyse)
{
    MitFehleranzeige([&] {
        // The slash would separate directories in a path, so 1/3 is suggested as 1_3.txt.
        const QString vorschlag = QString::fromStdString(IntZuText(bruch.Zaehler) + "_" + IntZuText(bruch.Nenner)) +
                                  QStringLiteral(".txt");
        const QString name = Dateiwahl(vorschlag);
        if (name.isEmpty()) {
            return;
        }
        // Written beside the target and renamed at the end: a cancelled or
        // failed save leaves no partial file and an existing one untouched.
        QSaveFile datei(name);
        // Successful calls do not clear errno, so an old value would otherwise be reported as the
        // reason. The same reset precedes each later write.
        errno = 0;
        if (!datei.open(QIODevice::WriteOnly)) {
            ZeigeMeldungsbox(fenstertext::SpeichernFehlgeschlagen.arg(name, Grund(datei, errno)));
            return;
        }
        QProgressDialog fortschritt(fenstertext::SpeichernLaeuft, fenstertext::Abbrechen, 0, 1000, fenster_);
        fortschritt.setWindowModality(Qt::WindowModal);
        fortschritt.setMinimumDuration(FortschrittNachMs);
        fortschritt.setValue(0);
        bool schreibfehler = false;
        int systemfehler = 0;
        const bool fertig = SchreibeEntwicklung(
            analyse,
            [&](std::string_view stueck) {
                // After the first failed write further pieces are dropped, which keeps the error
                // number of that failure from being overwritten.
                if (!schreibfehler) {
                    errno = 0;
                    schreibfehler = datei.write(stueck.data(), static_cast<qint64>(stueck.size())) !=
                                    static_cast<qint64>(stueck.size());
                    systemfehler = errno;
                }
            },
            [&](std::uint64_t geschrieben, std::uint64_t gesamt) {
                // Scales to the dialog's range of 1000: 250 of 2000 gives 125, and a total of zero
                // counts as complete instead of dividing by zero. For a modal dialog setValue also
                // processes events, which lets a click on cancel arrive before wasCanceled is
                // asked. Returning false asks the writer to stop.
                fortschritt.setValue(gesamt == 0 ? 1000 : static_cast<int>(geschrieben * 1000 / gesamt));
                return !schreibfehler && !fortschritt.wasCanceled();
            });
        fortschritt.reset();
        if (fertig && !schreibfehler) {
            errno = 0;
            // The target is replaced only by commit, which runs only once the closing newline has
            // been written.
            if (datei.write("\n", 1) == 1 && datei.commit()) {
                return;
            }
            systemfehler = errno;
        }
        // The reason is read first, because cancelWriting can record an error of its own in the
        // file object.
        const QString grund = Grund(datei, systemfehler);
        datei.cancelWriting();
        if (!fertig && !schreibfehler) {
            return;  // cancelled by the user
        }
        ZeigeMeldungsbox(fenstertext::SpeichernFehlgeschlagen.arg(name, grund));
    });
}

// Converts the clipboard text before touching the field, so text that is not recognised or too
// long leaves the field's content as it was.
void TErgebnisMenue::FuegeEin()
{
    const std::optional<std::string> notation =
        AusSchreibweise(QApplication::clipboard()->text().toStdString());
    if (!notation) {
        ZeigeMeldungsbox(fenstertext::KeineBekannteSchreibweise);
        return;
    }
    // Never cut silently: a cut notation is another number.
    if (notation->size() > static_cast<std::size_t>(dezDarst_->maxLength())) {
        ZeigeMeldungsbox(fenstertext::ZuLangFuerDasFeld.arg(QString::fromStdString(Gruppiert(notation->size())),
                                                             QString::fromStdString(Gruppiert(
                                                                 static_cast<std::uint64_t>(dezDarst_->maxLength())))));
        return;
    }
    // As the user's own paste: replaces the text as one edit and selects the
    // decimal direction.
    dezDarst_->selectAll();
    dezDarst_->insert(QString::fromStdString(*notation));
    // Brings the start of a long notation into view instead of its end.
    dezDarst_->setCursorPosition(0);
}

}  // namespace quotiva
