// One command at a time: what the user starts from the windows (a menu
// item, a toolbar button, a click on the map or on the status bar) runs to
// its end before anything else starts. While one waits on a dialog or
// repaints its progress, the next is refused, so that no dialog is opened
// twice and no graph changes under a running command. What a command runs
// itself (TCommandes::Execute) is part of it and is never refused.
#pragma once

class TGardeCommandes {
 public:
  // Runs the action unless another runs; false, with nothing run, when
  // refused.
  template <class F>
  bool LanceSeule(F&& action) {
    if (enCours_) return false;
    struct TFinCommande {
      bool& enCours;
      ~TFinCommande() { enCours = false; }
    };
    enCours_ = true;
    const TFinCommande fin{enCours_};
    action();
    return true;
  }
  bool Occupe() const { return enCours_; }

 private:
  bool enCours_ = false;
};
