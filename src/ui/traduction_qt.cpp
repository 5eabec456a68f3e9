/*
 * Puts Qt's own texts into French in two ways: Qt's shipped French catalogue, when it loads, and a
 * fixed table for the captions that catalogue lacks. Qt asks the translator installed last first.
 * So the table is consulted before the catalogue, and a null answer from the table lets the lookup
 * go on to the catalogue.
 */
#include "ui/traduction_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

namespace {

// One entry of the table: the context and English source text that Qt asks with, and the French
// answer, stored as UTF-8.
struct TComplementQt {
  const char* contexte;
  const char* source;
  const char* francais;
};

// Texts of Qt 6's printing and file dialogs that its French catalogue lacks.
constexpr TComplementQt kComplementsQt[] = {
    {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
    {"QPrintPropertiesWidget", "Advanced", "Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Certaines options sont en conflit. Veuillez les corriger."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    {"QPrintSettingsOutput", "Off", "Non"},
    {"QPrintSettingsOutput", "Long side binding", "Reliure sur le bord long"},
    {"QPrintSettingsOutput", "Short side binding", "Reliure sur le bord court"},
    {"QPrintSettingsOutput", "Pages", "Pages"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indiquez des pages ou des intervalles séparés par des virgules. Un intervalle est donné par deux nombres "
     "séparés par un tiret. Par exemple : 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
};

}  // namespace

QString TComplementsTraductionQt::translate(const char* contexte, const char* source, const char*, int) const {
  // Qt may pass a null context or a null text. Nothing is matched then, and the null result leaves
  // the question to the next translator.
  if (!contexte || !source) return {};
  // A linear scan of the small table. The disambiguation and the plural count are ignored, so one
  // French text serves every form of a caption.
  for (const TComplementQt& c : kComplementsQt)
    if (std::strcmp(c.contexte, contexte) == 0 && std::strcmp(c.source, source) == 0)
      return QString::fromUtf8(c.francais);
  return {};
}

void InstalleTraductionsQt(QObject& proprietaire) {
  auto* qt = new QTranslator(&proprietaire);
  if (qt->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  // Installed last, asked first: it answers only for what the catalogue lacks.
  QCoreApplication::installTranslator(new TComplementsTraductionQt(&proprietaire));
}
