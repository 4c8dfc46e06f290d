#pragma once

#include "DesktopAppearance.h"
#include "DesktopColorScheme.h"
#include "FakeCloudflare.h"
#include "FakePortal.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <optional>

namespace Tallyglass::Test {

// What the picture programs are told on their command line:
// [--language LANG | --pseudo] [--check] OUTPUT_FOLDER.
struct ShotOptions
{
    // --language, which is then the default locale.
    std::optional<QLocale> language;
    // --check: fail on cut or overlapping text.
    bool check = false;
    // Made if it was missing.
    QDir out;
    // The language's translation or the pseudo-translation, installed.
    std::unique_ptr<QTranslator> translation;
};

// Reads the command line and installs the translation it asks for; on a
// wrong command line, or a language without a translation, says so and
// returns nothing (the program then exits with 64).
std::optional<ShotOptions> readShotOptions(const QCoreApplication &app, const char *program);

// The desktop the pictures are taken on: its palette until the portal,
// once started, states a dark preference.
struct ShotDesktop
{
    FakePortal portal { 1 };
    DesktopColorScheme colorScheme { QDBusConnection::sessionBus() };
    DesktopAppearance appearance { &colorScheme };
};

// Starts the fake Cloudflare server, its resources under scratch and
// tokens in plain files; says why when it does not start.
bool startShotFake(FakeCloudflare &fake, const QTemporaryDir &scratch);

} // namespace Tallyglass::Test
