#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// One run of the command-line program with the given arguments and standard
// input, as a shell would start it.
struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;

    friend bool operator==(const Lauf&, const Lauf&) = default;
    friend void PrintTo(const Lauf& l, std::ostream* aus)
    {
        *aus << "status " << l.status << ", aus \"" << l.aus.substr(0, 2000) << "\", fehler \"" << l.fehler << "\"";
    }
};

// Whether `text` holds `teil`, with the text shown where it does not.
inline ::testing::AssertionResult Enthaelt(const std::string& text, const std::string& teil)
{
    if (text.find(teil) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << teil << "\" not in \"" << text.substr(0, 2000) << "\"";
}

inline std::string Lies(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

inline std::string ShellWort(const std::string& wort)
{
    std::string q = "'";
    for (const char c : wort) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

// A shell command run with its standard output and error into files of
// `ordner`, which is removed afterwards.
inline Lauf LaufIn(const std::string& befehl, const std::filesystem::path& ordner)
{
    const int roh = std::system((befehl + " > " + ShellWort((ordner / "aus").string()) + " 2> " +
                                 ShellWort((ordner / "fehler").string()))
                                    .c_str());
    Lauf l;
    l.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    l.aus = Lies(ordner / "aus");
    l.fehler = Lies(ordner / "fehler");
    std::filesystem::remove_all(ordner);
    return l;
}

inline Lauf Starte(const std::vector<std::string>& argumente, const std::string& eingabe = "")
{
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("quotiva-cli-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(ordner);
    {
        std::ofstream ein(ordner / "ein", std::ios::binary);
        ein << eingabe;
    }
    std::string befehl = ShellWort(QUOTIVA_CLI);
    for (const std::string& a : argumente) {
        befehl += ' ' + ShellWort(a);
    }
    return LaufIn(befehl + " < " + ShellWort((ordner / "ein").string()), ordner);
}

// What a shell command writes on standard output.
inline std::string Ausgabe(const std::string& befehl)
{
    std::string aus;
    if (FILE* rohr = ::popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) {
            aus.append(puffer, n);
        }
        ::pclose(rohr);
    }
    return aus;
}
