/*
 * Turns a laid-out remainder picture into the text of one SVG document. RestekreisSvg collects the
 * elements as strings in painting order, and Dokument wraps them with the size, the title and the
 * styles. Colours and line widths sit in the style sheet from Stil, which the elements reach
 * through their class names. Coordinates pass through Zahl and texts through Xml before they enter
 * the markup.
 */
#include "core/erklaerungen/restekreissvg.h"

#include <cmath>
#include <cstdio>

namespace quotiva {
namespace {

std::string Zahl(double wert);

// The ".ende" rule must stay after ".punkt": the circle of the remainder 0 carries both classes
// with equal specificity, so the later fill wins.
std::string Stil()
{
    using namespace restekreisstil;
    const std::string strich = Zahl(restekreisstil::Strich);
    return std::string("text{font-family:'DejaVu Sans',Arial,Helvetica,sans-serif;text-anchor:middle}") +
           ".kopf{font-weight:bold;fill:" + Schrift + "}.zeile{fill:" + Zeile + "}" +
           ".punkt{fill:#fff;stroke:" + Schrift + ";stroke-width:" + strich + "}.ende{fill:" + Ende + "}" +
           ".rest{font-weight:bold;fill:" + Schrift + "}" +
           ".pfeil{fill:none;stroke:" + Pfeil + ";stroke-width:" + strich + "}.spitze{fill:" + Pfeil + "}" +
           ".ziffer{font-weight:bold;fill:" + Ziffer + "}" +
           ".start{stroke:" + Start + ";stroke-width:" + strich + "}.startspitze{fill:" + Start + "}" +
           ".starttext{fill:" + Start + ";font-weight:bold}";
}

std::string Zahl(double wert)
{
    char puffer[32];
    // At most "-1234567.8" for the coordinates of a picture: the buffer holds it.
    static_cast<void>(std::snprintf(puffer, sizeof puffer, "%.1f", std::round(wert * 10) / 10 + 0.0));
    std::string text = puffer;
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);
    }
    return text == "-0" ? "0" : text;
}

// One pass over the bytes, so an ampersand written here is not escaped again. The bytes of
// multi-byte UTF-8 characters match no case and pass unchanged.
std::string Xml(const std::string& text)
{
    std::string aus;
    for (const char c : text) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        default: aus += c;
        }
    }
    return aus;
}

std::string Punkt(TBildPunkt p)
{
    return Zahl(p.X) + "," + Zahl(p.Y);
}

// A text centred on its point: the baseline a third of the size below the middle.
std::string Text(const TBildText& t, const char* klasse)
{
    return "<text class=\"" + std::string(klasse) + "\" x=\"" + Zahl(t.Mitte.X) + "\" y=\"" +
           Zahl(t.Mitte.Y + t.Groesse * 0.35) + "\" font-size=\"" + Zahl(t.Groesse) + "\">" + Xml(t.Text) + "</text>\n";
}

std::string Dreieck(const std::array<TBildPunkt, 3>& d, const char* klasse)
{
    return "<polygon class=\"" + std::string(klasse) + "\" points=\"" + Punkt(d[0]) + " " + Punkt(d[1]) + " " +
           Punkt(d[2]) + "\"/>\n";
}

// `inhalt` goes in unescaped and must already be markup. The white rectangle comes first so that
// it lies behind everything else.
std::string Dokument(double breite, double hoehe, const std::string& beschreibung, const std::string& inhalt)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           Zahl(breite) + "\" height=\"" + Zahl(hoehe) + "\" viewBox=\"0 0 " + Zahl(breite) + " " + Zahl(hoehe) +
           "\" role=\"img\" aria-label=\"" + Xml(beschreibung) + "\">\n<title>" + Xml(beschreibung) +
           "</title>\n<style>" + Stil() + "</style>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n" + inhalt +
           "</svg>\n";
}

}  // namespace

std::string RestekreisSvg(const TRestekreis& k)
{
    if (k.Satz) {
        // size() counts bytes, so a letter outside ASCII counts more than once. Doubling the
        // centre's x below leaves 16 units free on each side.
        const TBildText satz{*k.Satz, {TextBreite(k.Satz->size(), 18) / 2 + 16, 30}, 18};
        return Dokument(2 * satz.Mitte.X, 60, k.Beschreibung, Text(satz, "zeile"));
    }
    std::string inhalt;
    for (std::size_t i = 0; i < k.Kopf.size(); ++i) {
        inhalt += Text(k.Kopf[i], i == 0 ? "kopf" : "zeile");
    }
    // SVG paints later elements over earlier ones: arrows first, then the filled circles, and the
    // digits last so that no circle covers them.
    for (const TRestPfeil& p : k.Pfeile) {
        const auto& l = p.Linie;
        inhalt += "<path class=\"pfeil\" d=\"M" + Punkt(l[0]) + " C" + Punkt(l[1]) + " " + Punkt(l[2]) + " " +
                  Punkt(l[3]) + "\"/>\n" + Dreieck(p.Spitze, "spitze");
    }
    inhalt += "<line class=\"start\" x1=\"" + Zahl(k.StartLinie[0].X) + "\" y1=\"" + Zahl(k.StartLinie[0].Y) +
              "\" x2=\"" + Zahl(k.StartLinie[1].X) + "\" y2=\"" + Zahl(k.StartLinie[1].Y) + "\"/>\n" +
              Dreieck(k.StartSpitze, "startspitze") + Text(k.StartText, "starttext");
    for (const TRestPunkt& p : k.Punkte) {
        inhalt += "<circle class=\"punkt" + std::string(p.Rest == 0 ? " ende" : "") + "\" cx=\"" + Zahl(p.Mitte.X) +
                  "\" cy=\"" + Zahl(p.Mitte.Y) + "\" r=\"" + Zahl(k.PunktRadius) + "\"/>\n" +
                  Text({std::to_string(p.Rest), p.Mitte, k.RestGroesse}, "rest");
    }
    for (const TRestPfeil& p : k.Pfeile) {
        inhalt += Text(p.Beschriftung, "ziffer");
    }
    return Dokument(k.Breite, k.Hoehe, k.Beschreibung, inhalt);
}

}  // namespace quotiva
