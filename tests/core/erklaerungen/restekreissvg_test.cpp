// The remainder cycle as SVG: a well-formed document, one <text> per
// remainder holding it, one per digit, the description as <title> and
// aria-label, the sentence instead of too many remainders.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/quotiva.h"

using namespace quotiva;

namespace {

// One element as the scan below reads it.
struct Element {
    std::string Name;
    std::map<std::string, std::string> Attribute;
    std::string Text;  // the characters directly inside it, entities resolved
};

// Copies the text and replaces the five named entities, so "t &amp; u" becomes "t & u". An & with
// no closing semicolon, or with anything but those five names before it, throws; numeric
// references count as unknown too.
std::string Entschluesselt(const std::string& text)
{
    const std::map<std::string, std::string> entitaeten = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            aus += text[i];
            continue;
        }
        const std::size_t ende = text.find(';', i);
        if (ende == std::string::npos || entitaeten.count(text.substr(i, ende - i + 1)) == 0) {
            throw std::runtime_error("bare & at " + std::to_string(i));
        }
        aus += entitaeten.at(text.substr(i, ende - i + 1));
        // ende is the semicolon, and the loop's ++i steps past it. The resolved character is not
        // read again, so "&amp;lt;" gives "&lt;" and not "<".
        i = ende;
    }
    return aus;
}

// A small XML reader, enough for what the writer produces: the declaration,
// elements with quoted attributes, text and entities. Throws where the
// document is not well-formed; returns every element in document order.
std::vector<Element> LiesXml(const std::string& xml)
{
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    if (xml.compare(0, kopf.size(), kopf) != 0) {
        throw std::runtime_error("no XML declaration");
    }
    std::vector<Element> elemente;
    // Indices of the open elements, innermost last. Indices stay valid when elemente grows, where
    // pointers into it would not.
    std::vector<std::size_t> offen;
    std::size_t i = kopf.size();
    bool wurzelZu = false;
    while (i < xml.size()) {
        const std::size_t tag = xml.find('<', i);
        const std::string text = xml.substr(i, (tag == std::string::npos ? xml.size() : tag) - i);
        // Before and after the root only spaces and newlines pass, which lets the newline after
        // the declaration and the one at the end through.
        if (offen.empty() && text.find_first_not_of(" \n") != std::string::npos) {
            throw std::runtime_error("text outside the root");
        }
        if (!offen.empty()) {
            // Appended rather than assigned: an element with children gets the pieces of text
            // between them one after the other.
            elemente[offen.back()].Text += Entschluesselt(text);
        }
        if (tag == std::string::npos) {
            break;
        }
        const std::size_t zu = xml.find('>', tag);
        if (zu == std::string::npos) {
            throw std::runtime_error("unclosed tag");
        }
        std::string inhalt = xml.substr(tag + 1, zu - tag - 1);
        i = zu + 1;
        if (inhalt.front() == '/') {
            // A closing tag has to name the innermost open element. In "<a><b></a></b>" b is still
            // on top when </a> comes, so it throws there.
            if (offen.empty() || elemente[offen.back()].Name != inhalt.substr(1)) {
                throw std::runtime_error("mismatched </" + inhalt.substr(1) + ">");
            }
            offen.pop_back();
            wurzelZu = offen.empty();
            continue;
        }
        if (wurzelZu || (offen.empty() && !elemente.empty())) {
            throw std::runtime_error("a second root");
        }
        const bool leer = inhalt.back() == '/';
        if (leer) {
            // The slash goes before name and attributes are read, otherwise "<b/>" would be named
            // "b/".
            inhalt.pop_back();
        }
        Element e;
        std::size_t j = inhalt.find(' ');
        // Without a space j is npos: the whole content becomes the name and the attribute loop
        // does not run.
        e.Name = inhalt.substr(0, j);
        while (j != std::string::npos && j < inhalt.size()) {
            j = inhalt.find_first_not_of(' ', j);
            if (j == std::string::npos) {
                break;
            }
            const std::size_t gleich = inhalt.find("=\"", j);
            // In x="1" the value starts two characters after the equals sign. For x=1 there is no
            // =" to find, ende becomes npos and the reader throws.
            const std::size_t ende = gleich == std::string::npos ? gleich : inhalt.find('"', gleich + 2);
            if (ende == std::string::npos) {
                throw std::runtime_error("attribute not quoted in <" + e.Name + ">");
            }
            const std::string name = inhalt.substr(j, gleich - j);
            // emplace leaves an existing key alone and reports false, which is how a repeated
            // attribute shows up.
            if (!e.Attribute.emplace(name, Entschluesselt(inhalt.substr(gleich + 2, ende - gleich - 2))).second) {
                throw std::runtime_error("attribute twice: " + name);
            }
            j = ende + 1;
        }
        elemente.push_back(e);
        if (!leer) {
            offen.push_back(elemente.size() - 1);
        } else {
            // A self-closing element never enters offen; with nothing else open it is the whole
            // root, so the root is finished here.
            wurzelZu = offen.empty();
        }
    }
    if (!offen.empty() || elemente.empty()) {
        throw std::runtime_error("unclosed element");
    }
    return elemente;
}

// Collects in document order, so comparing the result with a vector checks the sequence as well as
// the contents.
std::vector<std::string> Texte(const std::vector<Element>& elemente, const std::string& klasse)
{
    std::vector<std::string> texte;
    for (const Element& e : elemente) {
        if (e.Name == "text" && e.Attribute.count("class") != 0 && e.Attribute.at("class") == klasse) {
            texte.push_back(e.Text);
        }
    }
    return texte;
}

TEST(LiesXml, RefusesWhatIsNotWellFormed)
{
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    EXPECT_NO_THROW(LiesXml(kopf + "<a x=\"1\"><b/>t &amp; u</a>\n"));
    // Each string breaks one rule: crossed tags, a bare &, an unquoted value, a second root, a tag
    // left open, an attribute given twice.
    for (const std::string falsch : {"<a><b></a></b>", "<a>1 & 2</a>", "<a x=1/>", "<a/><b/>", "<a>", "<a x=\"1\" x=\"2\"/>"}) {
        EXPECT_ANY_THROW(LiesXml(kopf + falsch)) << falsch;
    }
}

TEST(RestekreisSvg, OneDocumentWithATextPerRemainderAndItsTitle)
{
    // A pure period, one with a digit before it, a negative terminating fraction, a whole number,
    // nine digits before a period of six (3584 = 2^9 · 7), and a period of 60.
    for (const TBruch b : {TBruch{1, 7}, TBruch{1, 6}, TBruch{-5, 8}, TBruch{6, 3}, TBruch{1, 3584}, TBruch{1, 61}}) {
        SCOPED_TRACE(std::to_string(b.Zaehler) + "/" + std::to_string(b.Nenner));
        const TRestekreis k = Restekreis(b);
        const std::string svg = RestekreisSvg(k);
        std::vector<Element> elemente;
        ASSERT_NO_THROW(elemente = LiesXml(svg));
        const Element& wurzel = elemente.front();
        EXPECT_EQ(wurzel.Name, "svg");
        EXPECT_EQ(wurzel.Attribute.at("xmlns"), "http://www.w3.org/2000/svg");
        EXPECT_EQ(wurzel.Attribute.at("role"), "img");
        EXPECT_EQ(wurzel.Attribute.at("aria-label"), k.Beschreibung);
        EXPECT_EQ(elemente[1].Name, "title");  // the first child, where readers look
        EXPECT_EQ(elemente[1].Text, k.Beschreibung);

        std::vector<std::string> reste;
        for (const std::int64_t rest : k.Reste) {
            reste.push_back(std::to_string(rest));
        }
        EXPECT_EQ(Texte(elemente, "rest"), reste);
        std::vector<std::string> ziffern;
        for (const std::int64_t ziffer : k.Ziffern) {
            ziffern.push_back(std::to_string(ziffer));
        }
        EXPECT_EQ(Texte(elemente, "ziffer"), ziffern);
        // Comparing with a one-element vector also fails when the start is marked twice or not at
        // all.
        EXPECT_EQ(Texte(elemente, "starttext"), std::vector<std::string>{"Start"});
        std::size_t kreise = 0;
        std::size_t pfeile = 0;
        for (const Element& e : elemente) {
            kreise += e.Name == "circle" ? 1U : 0U;
            pfeile += e.Name == "path" ? 1U : 0U;
        }
        EXPECT_EQ(kreise, k.Reste.size());
        EXPECT_EQ(pfeile, k.Ziffern.size());
    }
}

TEST(RestekreisSvg, TheSentenceInsteadOfTooManyRemainders)
{
    // 1/97 has a period of 96 digits, so as many remainders; 1/61 with 60 is still drawn in the
    // test above.
    const TRestekreis k = Restekreis({1, 97});
    std::vector<Element> elemente;
    ASSERT_NO_THROW(elemente = LiesXml(RestekreisSvg(k)));
    // Satz is dereferenced unchecked, so it has to be set for this fraction. It then serves as the
    // label too.
    EXPECT_EQ(elemente.front().Attribute.at("aria-label"), *k.Satz);
    EXPECT_EQ(Texte(elemente, "zeile"), std::vector<std::string>{*k.Satz});
    EXPECT_TRUE(Texte(elemente, "rest").empty());
}

}  // namespace
