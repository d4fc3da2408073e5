// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Every text the player reads, in French. A caption's & marks its accelerator letter; a text
// with a blank to fill is a function of what fills it. The cells' marks, which the rules read
// back as state, are in marks.h.
//
// Some texts keep the spelling the window was designed with: «Démonstation», «scor», «un case»,
// «ce fait», «Après avoir cliquer», «Intermdiaire» and the unclosed «' (blanc». The tests pin
// them as written: correcting one fails them.

// The window's caption, which tells the mode.
inline constexpr const char* kWindowCaption = "Vormaline - Classique";
inline constexpr const char* kDemoCaption = "Vormaline - Solution";
inline constexpr const char* kFinishedCaption = "Vormaline - Classique - scor";
inline std::string GameCaption(const std::string& clock) {
  return "Vormaline - [Jeu] - " + clock;
}

// "12/62": a step out of the steps of a solution.
inline std::string StepOf(std::int32_t step, std::int32_t steps) {
  return std::to_string(step) + "/" + std::to_string(steps);
}
inline std::string DemoProgressCaption(std::int32_t step, std::int32_t steps) {
  return "Vormaline - Solution - Coup : " + StepOf(step, steps);
}

// A hole as a screen reader names it: its column, a to g from the left, its row, 1 to 7 from
// the top, and what it holds, as in "d4, vide"; or by its place alone, "d4".
inline constexpr const char* kPegName = "pion";
inline constexpr const char* kEmptyName = "vide";
inline constexpr const char* kPickedName = "pion choisi";  // the waiting first pick
inline std::string HolePlace(int column, int row) {
  return {static_cast<char>('a' + column), static_cast<char>('1' + row)};
}
inline std::string HoleName(int column, int row, const char* contents) {
  return HolePlace(column, row) + ", " + contents;
}

// What a screen reader is told that no control's name says, given the holes by their places:
// a jump whole, the pegs left, a refused move and a dropped pick.
inline std::string JumpWords(const std::string& from, const std::string& over,
                             const std::string& to) {
  return from + " en " + to + ", " + over + " pris";
}
inline std::string PegsWords(int pegs) {
  return std::to_string(pegs) + (pegs == 1 ? " pion" : " pions");
}
inline std::string RefusedMoveWords(const std::string& from, const std::string& to) {
  return "Refusé : " + from + " en " + to;
}
inline std::string RefusedPickWords(const std::string& hole) {
  return "Refusé : " + hole + " est vide";
}
inline std::string DroppedPickWords(const std::string& hole) {
  return hole + " n'est plus choisi";
}
inline constexpr const char* kNoPickWords = "Aucun pion choisi";

// The demonstration told step by step: a pick, a jump, or going back over one; the speed, the
// pause and the end.
inline std::string PickWords(const std::string& hole) {
  return hole + " choisi";
}
inline std::string StepWords(std::int32_t step, std::int32_t steps, const std::string& what) {
  return "Coup " + std::to_string(step) + " sur " + std::to_string(steps) + " : " + what;
}
inline std::string StepBackWords(std::int32_t step, std::int32_t steps, const std::string& what) {
  return "Retour au coup " + std::to_string(step) + " sur " + std::to_string(steps) + " : " + what;
}
inline std::string JumpBackWords(const std::string& from, const std::string& over,
                                 const std::string& to) {
  return to + " en " + from + ", " + over + " remis";
}
inline constexpr const char* kSolutionEndWords = ", fin de la solution";
inline std::string SpeedWords(int level) {
  std::string words = "Vitesse " + std::to_string(level) + " sur 5";
  if (level == 1) words += ", la plus lente";
  if (level == 5) words += ", la plus rapide";
  return words;
}
inline constexpr const char* kPausedWords = "En pause";
inline constexpr const char* kResumedWords = "Reprise";

// The title below the board, whose three parts open the about box.
inline constexpr const char* kTitleLeftHalf = "Vormaline";
inline constexpr const char* kTitleRightHalf = "Classique";
inline constexpr const char* kAboutMark = "&?";

// The play button's caption is the game's mode.
inline constexpr const char* kPlay = "&Jouer";
inline constexpr const char* kStop = "&Stop!";  // a game is under way
inline constexpr const char* kReplay = "Re&jouer";

// The solution button's caption is the demonstration's mode.
inline constexpr const char* kOpenDemo = "S&olution";
inline constexpr const char* kCloseDemo = "&Fermer";  // the demonstration is open

inline constexpr const char* kQuit = "&Quitter";

// Button4 and Button5 step through the solution in step-by-step mode and
// change its speed in continuous mode: their captions tell which.
inline constexpr const char* kStepBack = "&<<";
inline constexpr const char* kStepForward = ">&>";
inline constexpr const char* kSlower = "&--";
inline constexpr const char* kFaster = "+&+";
inline constexpr const char* kPause = "P&ause";
// What a screen reader calls the buttons whose captions are symbols.
inline constexpr const char* kStepBackName = "Pas précédent";
inline constexpr const char* kStepForwardName = "Pas suivant";
inline constexpr const char* kSlowerName = "Plus lent";
inline constexpr const char* kFasterName = "Plus vite";

// The demonstration's two modes.
inline constexpr const char* kContinuousMode = "Démonstation continue";
inline constexpr const char* kStepByStepMode = "Démonstration pas à pas";

// The status box: the speed in continuous mode, the step reached in step-by-step mode.
inline constexpr const char* kSpeedCaption = "Vitesse";  // until a tick shows the speed
inline std::string SpeedText(int level) {
  return "Vitesse - " + std::to_string(level) + "/5";
}
inline std::string ProgressText(std::int32_t step, std::int32_t steps) {
  return "Déroulement - " + StepOf(step, steps);
}

// The size panel.
inline constexpr const char* kSizePanelCaption = "Taille";
inline constexpr const char* kShrink = "-";
inline constexpr const char* kGrow = "+";
inline constexpr const char* kShrinkName = "Réduire le plateau";
inline constexpr const char* kGrowName = "Agrandir le plateau";
// What a screen reader hears after a size step: the size, 1 the smallest and 5 the full one, or
// the board parked beside the window's edge.
inline std::string BoardSizeText(int size, int sizes) {
  return "Taille " + std::to_string(size) + " sur " + std::to_string(sizes);
}
inline constexpr const char* kBoardParkedText = "Plateau rangé";

// The message area: the rules, the demonstration's help and the verdicts.
inline constexpr const char* kRulesText =
    "But du jeu : terminer avec un case verte (|) au centre de la plage de jeu et les autres "
    "blanches (')\nDéplacement : 2 cases horizontalement ou verticalement d'une case pleine "
    "(verte : |) vers une case vide (blanche : ') en passant par une case pleine (verte : |)\n"
    "Cliquer sur l'origine et la destination";
inline constexpr const char* kModeChoiceText =
    "Choisir un mode de démonstration en cochant l'une des deux cases ci-dessous";
inline constexpr const char* kContinuousHelp =
    "La solution se déroule automatiquement\nPour modifier la vitesse de déroulement, cliquer sur "
    "\"--\" ou \"++\"";
inline constexpr const char* kStepByStepHelp =
    "Déroulement pas à pas\nPour évoluer dans la démonstration, cliquer sur \"<<\" ou \">>\"";

// The verdicts, given the game's time as M:SS.
inline std::string PerfectVerdict(const std::string& time) {
  return "Bravo!!!\nVous êtes un vrai vormaline\nVotre temps est de " + time;
}
inline std::string OffCentreVerdict(const std::string& time) {
  return "Bravo!!!\n...Mais pour être un vrai vormaline, il faut terminer avec un pion au "
         "centre\nVotre temps est de " +
         time;
}
inline std::string PegsLeftVerdict(int pegs, const std::string& time) {
  return "Que s'est-il passé ?\nIl vous reste " + std::to_string(pegs) +
         " pions au lieu d'un au centre...\nVotre temps est de " + time;
}

// The message boxes.
inline constexpr const char* kMessageTitle = "Message de Vormaline";

inline constexpr const char* kMoveErrorText =
    "Erreur :\n\tLe déplacement ce fait horizontalement ou verticalement d'une case pleine "
    "(verte: |) vers une case vide (blanche: ') en passant par une case pleine (verte: |).\n"
    "Exemple :\n|\t|\t'\nAprès avoir cliquer sur la 1ère et la dernière case, cela donne :\n"
    "'\t'\t|";

inline constexpr const char* kOneHourNotice = "Vous avez dépassé le temps imparti ; soit une heure";

inline constexpr const char* kAboutTitle = "A propos de Vormaline Classique";

// "V.01" is the window's own version text, as the about box was designed. The release's number,
// CMake's project version, goes to the packages and the Windows resource, never to the window.
inline constexpr const char* kAboutHeading = "Vormaline - Classique V.01\n\n";

inline constexpr const char* kAboutCredits =
    "Jeu de solitaire à 33 trous, en version libre.\n"
    "Écrit en C++ avec Qt 6 pour les bureaux Linux et Windows.\n"
    "Merci aux joueurs qui signalent les défauts.\n";

inline constexpr const char* kAboutHelp =
    "\nDéplacement : \nHorizontal ou vertical de 2 cases\nCliquer sur origine puis destination\n"
    "\tOrigine\tIntermdiaire\tDestination\nClick\t| (vert)\t| (vert)\t' (blanc\n"
    "Effet\t' (blanc)\t' (blanc)\t| (vert)\n\nTouches\tRaccourcis\nJouer\tj\nRejouer\tj\n"
    "Stop\ts\nSolution\to\nQuitter\tq\nAide\tF1\n\n"
    "Plateau\tTab (en partie)\nCurseur\tFlèches, Début, Fin\nClic\tEspace\n"
    "Lâcher le pion\tÉchap\nPions restants\tp\n"
    "Annuler\tCtrl+Z, Retour arrière\nRétablir\tCtrl+Y, Ctrl+Maj+Z\nIndice\ti\n"
    "Menu du plateau\tClic droit, Maj+F10, touche Menu";

// The coach: the jumps taken back and played again, and the hint, from the keys and the board's
// menu, holes named by their places (HolePlace).
inline constexpr const char* kBoardMenuName = "Menu du plateau";
inline constexpr const char* kUndoItem = "&Annuler";
inline constexpr const char* kUndoKey = "Ctrl+Z";
inline constexpr const char* kRedoItem = "&Rétablir";
inline constexpr const char* kRedoKey = "Ctrl+Y";
inline constexpr const char* kHintItem = "&Indice";
inline constexpr const char* kHintKey = "i";

inline std::string UndoneWords(const std::string& from, const std::string& over,
                               const std::string& to, int pegs) {
  return "Annulé : " + JumpBackWords(from, over, to) + ", " + PegsWords(pegs);
}
inline std::string RedoneWords(const std::string& from, const std::string& over,
                               const std::string& to, int pegs) {
  return "Rétabli : " + JumpWords(from, over, to) + ", " + PegsWords(pegs);
}
inline constexpr const char* kNothingToUndo = "Rien à annuler";
inline constexpr const char* kNothingToRedo = "Rien à rétablir";
// Undo, redo, the hint and the board menu's greyed items, outside a game.
inline constexpr const char* kNoGame = "Aucune partie en cours";

inline std::string HintText(const std::string& from, const std::string& to) {
  return "Indice : " + from + " saute en " + to;
}
inline std::string LostText(int jumps_back) {
  return "Perdu : annulez " + std::to_string(jumps_back) + (jumps_back == 1 ? " coup" : " coups") +
         " pour revenir sur un chemin gagnant";
}
inline constexpr const char* kAlreadyWon = "Indice : c'est gagné, il reste à cliquer sur Stop!";
inline constexpr const char* kHintUnavailable = "Indice indisponible";
