#include "engine/evaluation.h"

std::int32_t Compteur = 0;

namespace {

struct T_Bilan {
    long double Somme_pieces_joueur = 0;
    long double Somme_pieces_adversaire = 0;
    long double Somme_prises_joueur = 0;      // what the side can take
    long double Somme_prises_adversaire = 0;  // what it can lose
    long double Somme_avancement_pions = 0;
    long double Nombre_coups = 0;
};

void Compter_case(T_Bilan& Bilan, T_Couleur Coul, const C_Echiquier& Echiquier, int Colonne,
                  int Ligne) {
    if (Echiquier.Couleur_en(Colonne, Ligne) == AUCUNE) return;
    const bool Au_joueur = Echiquier.Couleur_en(Colonne, Ligne) == Coul;
    const T_Modele Modele = Echiquier.Modele_en(Colonne, Ligne);
    const int Valeur = VALEUR_DE_MODELE[Modele];
    const int Menaces = Echiquier.Config_Echec[Colonne][Ligne];
    (Au_joueur ? Bilan.Somme_pieces_joueur : Bilan.Somme_pieces_adversaire) += Valeur;
    if (Menaces > 0) {
        (Au_joueur ? Bilan.Somme_prises_adversaire : Bilan.Somme_prises_joueur) +=
            Menaces > 1 ? 1.25L * Valeur : Valeur;
    }
    if (Au_joueur && Modele == PION)
        Bilan.Somme_avancement_pions += Coul == BLANC ? COTE - Ligne : Ligne + 1;
}

// Single-precision weights, extended-precision arithmetic, one rounding: the searches compare
// values exactly, so every bit decides moves.
float Ponderer(const T_Bilan& Bilan) {
    return static_cast<float>(Bilan.Somme_pieces_joueur - 0.75F * Bilan.Somme_pieces_adversaire +
                              0.6F * Bilan.Somme_prises_joueur -
                              0.75F * Bilan.Somme_prises_adversaire +
                              0.05F * Bilan.Somme_avancement_pions + 0.001F * Bilan.Nombre_coups);
}

}  // namespace

float Evaluation(T_Couleur Coul, C_Echiquier* Echiquier) {
    ++Compteur;
    T_Bilan Bilan;
    Liste_de_coups Liste;
    Echiquier->Coups_possibles(Coul, &Liste, SANS_TER);
    Bilan.Nombre_coups = Liste.Nombre_coups;
    Echiquier->Coups_possibles(Adversaire(Coul), &Liste, SANS_TER);
    Echiquier->Construire_Config_Echec(&Liste);
    for (int Colonne = 0; Colonne < COTE; ++Colonne) {
        for (int Ligne = 0; Ligne < COTE; ++Ligne)
            Compter_case(Bilan, Coul, *Echiquier, Colonne, Ligne);
    }
    return Ponderer(Bilan);
}

float Evaluation_coup(T_Couleur Coul, C_Echiquier* Echiquier, T_Coup Coup) {
    Echiquier->Jouer(Coup);
    const float Resultat = Evaluation(Coul, Echiquier);
    Echiquier->Annuler(Coup);
    return Resultat;
}
