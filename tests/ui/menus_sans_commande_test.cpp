// Every visible item of the main window's menus runs a command, once the
// whole program is set up as the window sets it up. The items of the
// subsystems not built yet are listed below: each change that builds one
// removes its items, and the list ends empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "display/menus_vyrzek.h"
#include "model/modele.h"
#include "ui/VyrZek.h"

namespace {

// Items whose subsystem is not built yet, one a line, sorted by name.
const std::set<std::string> kPasEncoreConstruits = {};

// Items without a command of their own in the window, with the reason.
const std::map<std::string, std::string> kSansCommande = {
    {"menAProposVYRZEK", "registered by the start-up, which this window does not run"},
    {"menMultinodalInv", "designed without a command: choosing it does nothing"},
    {"menProductionRes", "designed without a command under \"&Hiérarchisation des arcs\": choosing it does nothing"},
    {"menValuationZEK", "designed without a command under \"&Circuité\": choosing it does nothing"},
};

TEST(MenusVyrZek, ChaqueElementVisibleADeQuoiRepondre) {
  VyrZek f;
  TModele& m = f.Modele();
  std::set<std::string> sansCommande;
  for (const TElementMenu& e : ArbreMenusVyrZek()) {
    if (e.EstSeparateur() || e.SousMenu || !m.Menus.EstVisible(e.Nom)) continue;
    if (!m.Commandes.Existe(e.Nom)) sansCommande.insert(e.Nom);
  }
  std::set<std::string> attendus = kPasEncoreConstruits;
  for (const auto& [nom, raison] : kSansCommande) attendus.insert(nom);
  std::string nouveaux, construits;
  for (const auto& nom : sansCommande)
    if (!attendus.count(nom)) nouveaux += "    \"" + nom + "\",\n";
  for (const auto& nom : kPasEncoreConstruits)
    if (!sansCommande.count(nom)) construits += " " + nom;
  EXPECT_TRUE(nouveaux.empty()) << "items without a command:\n" << nouveaux;
  EXPECT_TRUE(construits.empty()) << "built now, to remove from the list:" << construits;
}

}  // namespace
