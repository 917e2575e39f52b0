// The document-file form of the planning classes. Each object stores a 32-bit version 1
// before its fields; on loading the version is read and not checked, as older and newer
// writers all wrote 1. Field widths and order are the file format: do not reorder.
#include <memory>
#include <string>
#include <unordered_set>

#include "document/Archive.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

namespace tressil {
namespace {

constexpr std::int32_t kVersion = 1;
constexpr std::uint16_t kSchema = 1;

void StoreText(CArchive& ar, const std::string& s) { ar.WriteString(s); }
void LoadText(CArchive& ar, std::string& s) { s = ar.ReadString(); }

// One-character members hold a Windows-1252 byte, stored as it stands.
void StoreChar(CArchive& ar, char c) { ar.WriteByte(static_cast<std::uint8_t>(c)); }
char LoadChar(CArchive& ar) { return static_cast<char>(ar.ReadByte()); }

// An owning list of objects of one class. Loading appends to `list`; an entry that is a
// null object or an object already loaded is damage (the list would own it twice).
template <class List, class T>
void SerializeOwnedList(CArchive& ar, List& list, const char* className) {
  if (ar.IsStoring()) {
    ar.WriteCount(list.size());
    for (const auto& item : list) {
      if (ar.WriteObject(item.get(), className, kSchema)) item->Serialize(ar);
    }
    return;
  }
  const std::uint32_t n = ar.ReadCount(2);
  for (std::uint32_t i = 0; i < n && ar.IsOk(); ++i) {
    CArchive::ObjectTag tag = ar.ReadObject(className, kSchema);
    if (tag.kind == CArchive::ObjectTag::Failed) break;
    if (tag.kind != CArchive::ObjectTag::New) {
      ar.Fail(std::string("objet ") + className + " absent ou répété dans la liste");
      break;
    }
    T& item = list.Append(std::make_unique<T>());
    ar.SetLoadedObject(tag.index, &item);
    item.Serialize(ar);
  }
}

}  // namespace

void CTournoi::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt32(kVersion);
    StoreText(ar, src);
    StoreText(ar, date);
    ar.WriteInt16(iJour);
    StoreText(ar, version);
    ar.WriteInt32(id);
    StoreText(ar, type);
    StoreText(ar, nom);
    StoreText(ar, clubNom);
    StoreText(ar, dateDebut);
    StoreText(ar, dateFin);
    ar.WriteStringList(epreuves);
    ar.WriteStringList(courts);
  } else {
    ar.ReadInt32();  // version
    LoadText(ar, src);
    LoadText(ar, date);
    iJour = ar.ReadInt16();
    LoadText(ar, version);
    id = ar.ReadInt32();
    LoadText(ar, type);
    LoadText(ar, nom);
    LoadText(ar, clubNom);
    LoadText(ar, dateDebut);
    LoadText(ar, dateFin);
    ar.ReadStringList(epreuves);
    ar.ReadStringList(courts);
  }
}

void CJoueur::Serialize(CArchive& ar) {
  std::string* const texts[] = {&licence,    &nom,   &prenom,     &adresse1,   &adresse2,
                                &codePostal, &ville, &telephone1, &telephone2, &dateNais};
  if (ar.IsStoring()) {
    ar.WriteInt32(kVersion);
    ar.WriteInt32(bEquipe);
    ar.WriteInt32(bCertificat);
    ar.WriteInt16(id);
    for (const std::string* t : texts) StoreText(ar, *t);
    ar.WriteFloat(solde);
    StoreText(ar, clastSimple);
    StoreText(ar, clastDouble);
    StoreChar(ar, sexe);
    StoreText(ar, club);
    StoreText(ar, email);
    ar.WriteInt32(inscription);
    StoreText(ar, commentaire);
    StoreChar(ar, soldeType);
    StoreText(ar, nationalite);
    ar.WriteInt32(etranger);
    ar.WriteInt32(assimile);
    ar.WriteFloat(montantCheque);
    ar.WriteFloat(montantEspece);
    ar.WriteInt16(nEquipier);
    for (std::int16_t e : iEquipier) ar.WriteInt16(e);
    ar.WriteInt32(bModifie);
  } else {
    ar.ReadInt32();  // version
    bEquipe = ar.ReadInt32();
    bCertificat = ar.ReadInt32();
    id = ar.ReadInt16();
    for (std::string* t : texts) LoadText(ar, *t);
    solde = ar.ReadFloat();
    LoadText(ar, clastSimple);
    LoadText(ar, clastDouble);
    sexe = LoadChar(ar);
    LoadText(ar, club);
    LoadText(ar, email);
    inscription = ar.ReadInt32();
    LoadText(ar, commentaire);
    soldeType = LoadChar(ar);
    LoadText(ar, nationalite);
    etranger = ar.ReadInt32();
    assimile = ar.ReadInt32();
    montantCheque = ar.ReadFloat();
    montantEspece = ar.ReadFloat();
    nEquipier = ar.ReadInt16();
    for (std::int16_t& e : iEquipier) e = ar.ReadInt16();
    bModifie = ar.ReadInt32();
    // A team has at most five members; a larger count would send readers of iEquipier
    // past its end.
    if (nEquipier < 0) nEquipier = 0;
    if (nEquipier > kMaxEquipiers) nEquipier = kMaxEquipiers;
  }
}

void CJoueurs::Serialize(CArchive& ar) {
  if (ar.IsLoading()) DeleteAll();
  SerializeOwnedList<CJoueurs, CJoueur>(ar, *this, "CJoueur");
  if (ar.IsStoring())
    ar.WriteInt32(kVersion);
  else
    ar.ReadInt32();
}

void CBoite::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt32(kVersion);
    ar.WriteInt16(id);
    ar.WriteInt16(vainqueur);
    ar.WriteInt16(iTableau);
    StoreText(ar, date);
    StoreText(ar, heure);
    StoreText(ar, score);
    StoreText(ar, court);
    StoreChar(ar, formatMatch);
    ar.WriteInt32(bPrevenu);
    ar.WriteInt16(bPrevenu1);
    ar.WriteInt16(bPrevenu2);
    StoreText(ar, note);
  } else {
    ar.ReadInt32();  // version
    id = ar.ReadInt16();
    vainqueur = ar.ReadInt16();
    iTableau = ar.ReadInt16();
    LoadText(ar, date);
    LoadText(ar, heure);
    LoadText(ar, score);
    LoadText(ar, court);
    formatMatch = LoadChar(ar);
    bPrevenu = ar.ReadInt32();
    bPrevenu1 = ar.ReadInt16();
    bPrevenu2 = ar.ReadInt16();
    LoadText(ar, note);
  }
}

void CMatch::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt32(kVersion);
    ar.WriteInt16(duree);
    ar.WriteInt16(debut);
    ar.WriteInt16(fin);
    StoreText(ar, heureArrivee1);
    StoreText(ar, heureArrivee2);
    StoreText(ar, heureLancement);
    StoreText(ar, courtLancement);
    StoreText(ar, heureFin);
    ar.WriteInt32(bReporte);
    ar.WriteInt16(iEpreuve);
    ar.WriteInt16(iColonne);
    StoreText(ar, labelTab);
    ar.WriteInt32(idTab);
    StoreText(ar, labelEpr);
    StoreText(ar, labelEprDesc);
    ar.WriteInt32(idEpr);
    ar.WriteInt16(iJoueur1);
    ar.WriteInt16(iJoueur2);
    StoreText(ar, nomJoueur1);
    StoreText(ar, nomJoueur2);
    ar.WriteInt32(bEntrant1);
    ar.WriteInt32(bEntrant2);
  } else {
    ar.ReadInt32();  // version
    duree = ar.ReadInt16();
    debut = ar.ReadInt16();
    fin = ar.ReadInt16();
    LoadText(ar, heureArrivee1);
    LoadText(ar, heureArrivee2);
    LoadText(ar, heureLancement);
    LoadText(ar, courtLancement);
    LoadText(ar, heureFin);
    bReporte = ar.ReadInt32();
    iEpreuve = ar.ReadInt16();
    iColonne = ar.ReadInt16();
    LoadText(ar, labelTab);
    idTab = ar.ReadInt32();
    LoadText(ar, labelEpr);
    LoadText(ar, labelEprDesc);
    idEpr = ar.ReadInt32();
    iJoueur1 = ar.ReadInt16();
    iJoueur2 = ar.ReadInt16();
    LoadText(ar, nomJoueur1);
    LoadText(ar, nomJoueur2);
    bEntrant1 = ar.ReadInt32();
    bEntrant2 = ar.ReadInt32();
    bSelection = bSelection1 = bSelection2 = false;
    bAlerteLancement = bAlerteRetard1 = bAlerteRetard2 = false;
  }
  boite.Serialize(ar);
  prochain.Serialize(ar);
}

void CMatches::Serialize(CArchive& ar) {
  if (ar.IsLoading()) DeleteAll();
  SerializeOwnedList<CMatches, CMatch>(ar, *this, "CMatch");
  if (ar.IsStoring()) {
    ar.WriteInt32(kVersion);
    ar.WriteInt16(duree);
    ar.WriteInt16(debut);
    ar.WriteInt16(fin);
  } else {
    ar.ReadInt32();  // version
    duree = ar.ReadInt16();
    debut = ar.ReadInt16();
    fin = ar.ReadInt16();
  }
}

// The entries refer to matches of CMatches stored before: a back-reference (or, in an
// archive that names a match here for the first time, a new object, which the list could
// not own) is the only valid form. Loading thus restores the very objects of the match
// list.
void CMatchesAttente::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(entries_.size());
    for (CMatch* m : entries_) {
      if (ar.WriteObject(m, "CMatch", kSchema)) {
        // Not a match of the list: store it all the same so the file stays readable by
        // others; our own loader refuses it.
        m->Serialize(ar);
      }
    }
    ar.WriteInt32(kVersion);
    return;
  }
  RemoveAll();
  const std::uint32_t n = ar.ReadCount(2);
  std::unordered_set<const CMatch*> seen;
  for (std::uint32_t i = 0; i < n && ar.IsOk(); ++i) {
    CArchive::ObjectTag tag = ar.ReadObject("CMatch", kSchema);
    if (tag.kind == CArchive::ObjectTag::Failed) break;
    if (tag.kind != CArchive::ObjectTag::Existing) {
      ar.Fail("la liste d'attente nomme un match hors du planning");
      break;
    }
    auto* m = static_cast<CMatch*>(tag.object);
    if (seen.insert(m).second) entries_.push_back(m);  // a repeated entry counts once
  }
  ar.ReadInt32();  // version
  if (!ar.IsOk()) RemoveAll();
}

}  // namespace tressil
