#include "app/Scenes.h"
#include "engine/core/Settings.h"
#include "localization/LocalizationManager.h"

#include <QFontDatabase>

namespace korvi {
namespace {

/// The family of the Hindi display font; empty when no readable file is given.
struct DisplayFont {
    QString family;

    DisplayFont() {
        const auto file = setting<QString>("languages.chanakyaFontFile");
        if (file.isEmpty()) return;
        family = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)).value(0);
        if (family.isEmpty()) Log::warning("Cannot read the font " + file);
    }
};

} // namespace

void addLanguages() {
    scenes().create("LocalizationManager").add<LocalizationManager>().m_FontAssets = {
        "Noto Sans", engine().service<DisplayFont>().family};
}

} // namespace korvi
