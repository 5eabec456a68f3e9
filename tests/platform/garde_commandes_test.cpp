#include "platform/garde_commandes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/commandes.h"

namespace {

// "options" waits on its dialog; while it waits the user picks other items.
TEST(TGardeCommandes, UneCommandeLanceeAttendSaFinAvantLaSuivante) {
  TCommandes c;
  TGardeCommandes garde;
  std::vector<std::string> trace;
  bool relanceeRefusee = false, autreRefusee = false;
  const auto lance = [&](const std::string& nom) { return garde.LanceSeule([&] { c.Execute(nom); }); };
  c.Definit("valuation", [&] { trace.push_back("valuation"); });
  c.Definit("dialogue", [&] { trace.push_back("dialogue"); });
  c.Definit("options", [&] {
    trace.push_back("options");
    EXPECT_TRUE(garde.Occupe());
    // What the command runs itself is part of it.
    EXPECT_TRUE(c.Execute("dialogue"));
    relanceeRefusee = !lance("options");
    autreRefusee = !lance("valuation");
  });
  EXPECT_TRUE(lance("options"));
  EXPECT_TRUE(relanceeRefusee);
  EXPECT_TRUE(autreRefusee);
  EXPECT_FALSE(garde.Occupe());
  EXPECT_EQ(trace, (std::vector<std::string>{"options", "dialogue"}));
  // Once it has ended, the next starts.
  EXPECT_TRUE(lance("valuation"));
  EXPECT_EQ(trace.back(), "valuation");
}

TEST(TGardeCommandes, UneErreurTermineLaCommande) {
  TGardeCommandes garde;
  EXPECT_THROW(garde.LanceSeule([] { throw std::runtime_error("échec"); }), std::runtime_error);
  EXPECT_FALSE(garde.Occupe());
  bool lancee = false;
  EXPECT_TRUE(garde.LanceSeule([&] { lancee = true; }));
  EXPECT_TRUE(lancee);
}

}  // namespace
