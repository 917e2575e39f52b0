<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Strings</name>
    <message>
        <source>Tressil
Planning vide
Tressil
Fichiers Tressil (*.tsl)
.tsl
Tressil.Document
Tressil Document</source>
        <translation>Tressil
Leerer Spielplan
Tressil
Tressil-Dateien (*.tsl)
.tsl
Tressil.Document
Tressil-Dokument</translation>
    </message>
    <message>
        <source>Licence erronée</source>
        <translation>Falsche Lizenznummer</translation>
    </message>
    <message>
        <source>A propos de</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Fermer la boîte de dialogue</source>
        <translation>Dialogfenster schliessen</translation>
    </message>
    <message>
        <source>Sélectionner le disque contenant le planning venant de Plandor</source>
        <translation>Datenträger mit dem Spielplan aus Plandor auswählen</translation>
    </message>
    <message>
        <source>Pas de planning dans l'unité de stockage</source>
        <translation>Kein Spielplan auf diesem Datenträger</translation>
    </message>
    <message>
        <source>Planning correctement importé</source>
        <translation>Spielplan erfolgreich importiert</translation>
    </message>
    <message>
        <source>Le planning du %s existe déjà en archive
Voulez-vous malgré tout l'importer</source>
        <translation>Der Spielplan vom %s ist bereits archiviert
Trotzdem importieren?</translation>
    </message>
    <message>
        <source>Enregistrer les modifications apportées à</source>
        <translation>Änderungen am</translation>
    </message>
    <message>
        <source>Juge Arbitre</source>
        <translation>Oberschiedsrichter</translation>
    </message>
    <message>
        <source>Connexion au serveur de courrier</source>
        <translation>Verbindung zum Mailserver</translation>
    </message>
    <message>
        <source>La pièce jointe n'est pas accessible</source>
        <translation>Der Anhang ist nicht lesbar</translation>
    </message>
    <message>
        <source>Connexion au serveur de courrier impossible</source>
        <translation>Keine Verbindung zum Mailserver möglich</translation>
    </message>
    <message>
        <source>Connexion refusée</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Envoi du message ...</source>
        <translation>Nachricht wird gesendet ...</translation>
    </message>
    <message>
        <source>Le planning a été correctement envoyé en pièce jointe à</source>
        <translation>Der Spielplan wurde erfolgreich als Anhang gesendet an</translation>
    </message>
    <message>
        <source>Adresse du destinataire &lt;%s&gt; ou de l'expéditeur &lt;%s&gt; erronée</source>
        <translation>Falsche Adresse des Empfängers &lt;%s&gt; oder des Absenders &lt;%s&gt;</translation>
    </message>
    <message>
        <source>Deconnexion ...</source>
        <translation>Verbindung wird getrennt ...</translation>
    </message>
    <message>
        <source>Importer un nouveau planning</source>
        <translation>Importieren eines neuen Spielplans</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Spielplan</translation>
    </message>
    <message>
        <source>Le fichier ne provient pas de Plandor</source>
        <translation>Die Datei stammt nicht aus Plandor</translation>
    </message>
    <message>
        <source>Les paramètres de messagerie ne sont pas tous définis</source>
        <translation>Die Mail-Einstellungen sind nicht vollständig</translation>
    </message>
    <message>
        <source>Options de Tressil</source>
        <translation>Tressil-Optionen</translation>
    </message>
    <message>
        <source>La pièce jointe ne peut pas être créée</source>
        <translation>Der Anhang kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Envoyer le planning</source>
        <translation>Senden des Spielplans</translation>
    </message>
    <message>
        <source>Sélectionner le disque où vous souhaitez stocker le planning pour Plandor</source>
        <translation>Datenträger wählen, auf dem der Spielplan für Plandor gespeichert werden soll</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible impossible	L'unité %s n'est pas accessible</source>
        <translation>Übertragung auf Wechseldatenträger nicht möglich	Laufwerk %s ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible correctement effectué</source>
        <translation>Übertragung auf Wechseldatenträger erfolgreich</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible impossible	Disque plein ou protégé en écriture</source>
        <translation>Übertragung auf Wechseldatenträger nicht möglich	Datenträger voll oder schreibgeschützt</translation>
    </message>
    <message>
        <source>Transfert vers le fichier temporaire correctement effectué</source>
        <translation>Übertragung in die temporäre Datei erfolgreich</translation>
    </message>
    <message>
        <source>Transfert vers le fichier temporaire impossible</source>
        <translation>Übertragung in die temporäre Datei nicht möglich</translation>
    </message>
    <message>
        <source>-- aucun --</source>
        <translation>-- keiner --</translation>
    </message>
    <message>
        <source>Epreuve: %s   Tableau: %s   Format: %c</source>
        <translation>Konkurrenz: %s   Tableau: %s   Format: %c</translation>
    </message>
    <message>
        <source>( Match prévu: %s )</source>
        <translation>( Match geplant: %s )</translation>
    </message>
    <message>
        <source>( Match lancé: %s )</source>
        <translation>( Match gestartet: %s )</translation>
    </message>
    <message>
        <source>( Match terminé: %s )</source>
        <translation>( Match beendet: %s )</translation>
    </message>
    <message>
        <source>%s - Tél: %s ou %s - Solde: %3.2f - CM: %s - Lic: %s - Clt: %s - Club: %s</source>
        <translation>%s - Tel: %s oder %s - Saldo: %3.2f - AZ: %s - Liz: %s - Klass: %s - Club: %s</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>RETARD d'un joueur	%s  convocation pour %s</source>
        <translation>VERSPÄTUNG eines Spielers	%s  aufgeboten auf %s</translation>
    </message>
    <message>
        <source>Le match de %s		%s - %s peut être lancé</source>
        <translation>Das Match von %s		%s - %s kann gestartet werden</translation>
    </message>
    <message>
        <source>Des matches se chevauchant ou sans court, ont été déplacés</source>
        <translation>Überschneidende Matches oder Matches ohne Platz wurden verschoben</translation>
    </message>
    <message>
        <source>&amp;Court prévu</source>
        <translation>&amp;Geplanter Platz</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>EQUIPE</source>
        <translation>MANNSCHAFT</translation>
    </message>
    <message>
        <source>HOMME</source>
        <translation>HERR</translation>
    </message>
    <message>
        <source>DAME</source>
        <translation>DAME</translation>
    </message>
    <message>
        <source>Fiche joueur</source>
        <translation>Spielerkarte</translation>
    </message>
    <message>
        <source>Choisissez le tournoi et la date du planning voulu. Les plannings disponibles sont en gras.</source>
        <translation>Turnier und Datum des Spielplans wählen. Verfügbare Spielpläne sind fett.</translation>
    </message>
    <message>
        <source>Ouvrir un ancien planning</source>
        <translation>Älteren Spielplan öffnen</translation>
    </message>
    <message>
        <source>Appliquer la sélection. Ouvrir le planning</source>
        <translation>Auswahl übernehmen. Spielplan öffnen</translation>
    </message>
    <message>
        <source>Fermer la boîte de dialogue</source>
        <translation>Dialogfenster schliessen</translation>
    </message>
    <message>
        <source>Vérifier l'adresse email du juge-arbitre puis envoyer le message</source>
        <translation>E-Mail-Adresse des Oberschiedsrichters prüfen, dann die Nachricht senden</translation>
    </message>
    <message>
        <source>Envoi du planning par mail</source>
        <translation>Spielplan per E-Mail senden</translation>
    </message>
    <message>
        <source>/Dimanche/Lundi/Mardi/Mercredi/Jeudi/Vendredi/Samedi/</source>
        <translation>/Sonntag/Montag/Dienstag/Mittwoch/Donnerstag/Freitag/Samstag/</translation>
    </message>
    <message>
        <source>Non prévenu</source>
        <translation>Nicht benachrichtigt</translation>
    </message>
    <message>
        <source>Convocation répondeur</source>
        <translation>Aufgebot auf Anrufbeantworter</translation>
    </message>
    <message>
        <source>Ce soir</source>
        <translation>Heute Abend</translation>
    </message>
    <message>
        <source>Ouvrir la fiche de</source>
        <translation>Spielerkarte öffnen von</translation>
    </message>
    <message>
        <source>Saisir le résultat du match, l'heure de fin et l'avis au vainqueur pour son prochain match</source>
        <translation>Resultat des Matchs, Endzeit und Aufgebot des Siegers für sein nächstes Match eingeben</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Valider les modifications</source>
        <translation>Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Annuler les modifications</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Date invalide (format correct JJ/MM/AAAA ou AAAA)</source>
        <translation>Ungültiges Datum (richtig: TT.MM.JJJJ, TT/MM/JJJJ oder JJJJ)</translation>
    </message>
    <message>
        <source>La valeur doit être comprise entre %d et %d</source>
        <translation>Der Wert muss zwischen %d und %d liegen</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le lien:</source>
        <translation>Der Link kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Valider les modifications</source>
        <translation>Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Annuler les modifications</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Appliquer les modifications</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Transfert par disque amovible</source>
        <translation>Übertragung per Wechseldatenträger</translation>
    </message>
    <message>
        <source>Recherche en cours ...</source>
        <translation>Suche läuft ...</translation>
    </message>
    <message>
        <source>Planning du</source>
        <translation>Spielplan vom</translation>
    </message>
    <message>
        <source>Valeurs par défaut de toutes les couleurs</source>
        <translation>Standardwerte aller Farben</translation>
    </message>
    <message>
        <source>Valeurs par défaut de tous les paramètres</source>
        <translation>Standardwerte aller Einstellungen</translation>
    </message>
    <message>
        <source>Rechercher un fichier son (*.wav)</source>
        <translation>Tondatei suchen (*.wav)</translation>
    </message>
    <message>
        <source>Jouer le son</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Sons</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Le changement d'aspect prendra effet quand vous redémarrerez</source>
        <translation>Das neue Aussehen gilt ab dem nächsten Start von</translation>
    </message>
    <message>
        <source>Noter un rappel et l'heure à laquelle il doit s'afficher</source>
        <translation>Eine Erinnerung notieren und die Zeit, zu der sie erscheinen soll</translation>
    </message>
    <message>
        <source>Gérer les post-it</source>
        <translation>Post-its verwalten</translation>
    </message>
    <message>
        <source>Supprimer un post-it</source>
        <translation>Post-it löschen</translation>
    </message>
    <message>
        <source>Ajouter un post-it</source>
        <translation>Post-it hinzufügen</translation>
    </message>
    <message>
        <source>--- liste vide ---</source>
        <translation>--- leere Liste ---</translation>
    </message>
    <message>
        <source>&amp;Ajouter</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Feuille de pointage</source>
        <translation>Präsenzliste</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>espèces</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>certificat</source>
        <translation>Arztzeugnis</translation>
    </message>
    <message>
        <source>chèque</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>arrivée</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>MATCH REPORTE</source>
        <translation>MATCH VERSCHOBEN</translation>
    </message>
    <message>
        <source>[%s] Prévenu</source>
        <translation>[%s] Benachrichtigt</translation>
    </message>
    <message>
        <source>V=victoire D=défaite</source>
        <translation>S=Sieg N=Niederlage</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Joueur A</source>
        <translation>Spieler A</translation>
    </message>
    <message>
        <source>Joueur B</source>
        <translation>Spieler B</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Match suivant</source>
        <translation>Nächstes Match</translation>
    </message>
    <message>
        <source>Club inconnu</source>
        <translation>Unbekannter Club</translation>
    </message>
    <message>
        <source>Tournoi inconnu</source>
        <translation>Unbekanntes Turnier</translation>
    </message>
    <message>
        <source>du</source>
        <translation>vom</translation>
    </message>
    <message>
        <source>REPORTE</source>
        <translation>VERSCHOBEN</translation>
    </message>
    <message>
        <source>Arrivé : %s</source>
        <translation>Angekommen: %s</translation>
    </message>
    <message>
        <source>%s - lancé à %s</source>
        <translation>%s - Start %s</translation>
    </message>
    <message>
        <source>%s - Cat: %s - Format %c</source>
        <translation>%s - Kat: %s - Format %c</translation>
    </message>
    <message>
        <source>https://tressil.org</source>
        <translation>https://tressil.org</translation>
    </message>
    <message>
        <source>Le post-it n'a pas été ajouté. Voulez-vous réellement fermer</source>
        <translation>Das Post-it wurde nicht hinzugefügt. Trotzdem schliessen?</translation>
    </message>
    <message>
        <source>%s - terminé à %s</source>
        <translation>%s - beendet um %s</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Importation impossible	Le fichier %s n'est pas un planning lisible</source>
        <translation>Import nicht möglich	Die Datei %s ist kein lesbarer Spielplan</translation>
    </message>
    <message>
        <source>Feuille de pointage remise à la file d'impression %s</source>
        <translation>Präsenzliste an die Druckwarteschlange %s übergeben</translation>
    </message>
    <message>
        <source>Impression impossible	L'imprimante %s n'a pas imprimé la feuille de pointage</source>
        <translation>Drucken nicht möglich	Der Drucker %s hat die Präsenzliste nicht gedruckt</translation>
    </message>
    <message>
        <source>Impression impossible	Les pages demandées ne sont pas dans la feuille de pointage</source>
        <translation>Drucken nicht möglich	Die verlangten Seiten sind nicht in der Präsenzliste</translation>
    </message>
    <message>
        <source>Fichier des post-it illisible	Le fichier %s est gardé tel quel jusqu'à ce que la liste soit enregistrée depuis la fenêtre Post-It</source>
        <translation>Post-it-Datei unlesbar	Die Datei %s bleibt unverändert, bis die Liste im Post-it-Fenster gespeichert wird</translation>
    </message>
    <message>
        <source>Le prochain match de %s		%s - %s est déjà commencé : il n'a pas été modifié</source>
        <translation>Das nächste Match von %s		%s - %s hat schon begonnen: es wurde nicht geändert</translation>
    </message>
    <message>
        <source>Tressil ne s'est pas fermé normalement : le planning du %s a des modifications non enregistrées (la dernière le %s).
Voulez-vous les reprendre ?

Non : elles sont gardées à part dans le fichier %s.</source>
        <translation>Tressil wurde nicht normal beendet: der Spielplan vom %s hat ungespeicherte Änderungen (die letzte am %s).
Sollen sie wiederhergestellt werden?

Nein: sie werden separat in der Datei %s aufbewahrt.</translation>
    </message>
    <message>
        <source>Enregistrement automatique impossible	Le planning n'a pas pu être écrit dans %s (%s) ; il est retenté à chaque enregistrement</source>
        <translation>Automatisches Speichern nicht möglich	Der Spielplan konnte nicht in %s geschrieben werden (%s); es wird bei jedem Speichern erneut versucht</translation>
    </message>
    <message>
        <source>Copie de secours impossible	Les modifications ne sont pas gardées dans %s (%s) ; enregistrez le planning dès que possible</source>
        <translation>Sicherungskopie nicht möglich	Die Änderungen werden nicht in %s aufbewahrt (%s); speichern Sie den Spielplan so bald wie möglich</translation>
    </message>
    <message>
        <source>Planning enregistré	L'enregistrement dans %s fonctionne de nouveau</source>
        <translation>Spielplan gespeichert	Das Speichern in %s funktioniert wieder</translation>
    </message>
    <message>
        <source>Le planning du %s a été modifié hors de cette table (par tressil-cli ou une autre table) depuis qu'elle l'a lu ou enregistré.
Voulez-vous le remplacer par le planning de cette table ?

Non : le planning de cette table est gardé à part dans le fichier %s et le planning modifié est rouvert.
Annuler : rien n'est enregistré.</source>
        <translation>Der Spielplan vom %s wurde ausserhalb dieses Turniertischs geändert (von tressil-cli oder einem anderen Tisch), seit dieser Tisch ihn gelesen oder gespeichert hat.
Soll er durch den Spielplan dieses Tischs ersetzt werden?

Nein: der Spielplan dieses Tischs wird separat in der Datei %s aufbewahrt und der geänderte Spielplan wird erneut geöffnet.
Abbrechen: es wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Enregistrement automatique suspendu	Le planning %s a été modifié hors de cette table : il n'est pas remplacé, vos modifications restent dans %s jusqu'à ce que vous enregistriez</source>
        <translation>Automatisches Speichern ausgesetzt	Der Spielplan %s wurde ausserhalb dieses Tischs geändert: er wird nicht ersetzt, Ihre Änderungen bleiben in %s, bis Sie speichern</translation>
    </message>
    <message>
        <source>Planning modifié ailleurs rouvert	Le planning de cette table est gardé dans %s</source>
        <translation>Anderswo geänderter Spielplan erneut geöffnet	Der Spielplan dieses Tischs ist in %s aufbewahrt</translation>
    </message>
    <message>
        <source>le planning est ouvert à la table %s (processus %ld)</source>
        <translation>der Spielplan ist am Tisch %s geöffnet (Prozess %ld)</translation>
    </message>
    <message>
        <source>Planning déjà ouvert	Le planning est ouvert à la table %s (processus %ld) : avant chaque enregistrement, Tressil vérifie qu'il n'a pas été modifié entre-temps</source>
        <translation>Spielplan bereits geöffnet	Der Spielplan ist am Tisch %s geöffnet (Prozess %ld): vor jedem Speichern prüft Tressil, dass er inzwischen nicht geändert wurde</translation>
    </message>
    <message>
        <source>Attention : le planning a été enregistré depuis, le %s (par tressil-cli ou une autre table). Si vous reprenez ces modifications, l'enregistrement vous demandera s'il faut remplacer le planning enregistré.</source>
        <translation>Achtung: der Spielplan wurde seitdem gespeichert, am %s (von tressil-cli oder einem anderen Tisch). Wenn Sie diese Änderungen wiederherstellen, fragt das Speichern, ob der gespeicherte Spielplan ersetzt werden soll.</translation>
    </message>
    <message>
        <source>Réglages illisibles	Le fichier %s ne peut pas être lu : il est gardé sous le nom %s et les réglages par défaut sont utilisés</source>
        <translation>Einstellungen unlesbar	Die Datei %s kann nicht gelesen werden: sie wird unter dem Namen %s aufbewahrt und die Standardeinstellungen werden verwendet</translation>
    </message>
    <message>
        <source>Le planning du %s n'a pas pu être enregistré (%s) : il reste ouvert à cette table et rien d'autre n'est fait.
Voulez-vous garder le planning de cette table à part, dans le fichier %s à côté du planning ?

Non : choisir un autre dossier (une clé USB par exemple).
Annuler : ne rien garder à part.</source>
        <translation>Der Spielplan vom %s konnte nicht gespeichert werden (%s): er bleibt an diesem Tisch geöffnet und sonst geschieht nichts.
Möchten Sie den Spielplan dieses Tisches gesondert aufbewahren, in der Datei %s neben dem Spielplan?

Nein: einen anderen Ordner wählen (zum Beispiel einen USB-Stick).
Abbrechen: nichts gesondert aufbewahren.</translation>
    </message>
    <message>
        <source>Dossier où garder le planning de cette table</source>
        <translation>Ordner für den Spielplan dieses Tisches</translation>
    </message>
    <message>
        <source>Planning gardé à part	Le planning de cette table, non enregistré, est gardé dans %s</source>
        <translation>Spielplan gesondert aufbewahrt	Der nicht gespeicherte Spielplan dieses Tisches liegt in %s</translation>
    </message>
    <message>
        <source>Le planning %s est ouvert à la table %s (processus %ld).
Voulez-vous le prendre à cette table ?

Oui : cette table le modifie et l'enregistre ; l'autre table ne le tient plus.
Non : il est ouvert ici en lecture seule.</source>
        <translation>Der Spielplan %s ist am Tisch %s geöffnet (Prozess %ld).
Möchten Sie ihn an diesen Tisch übernehmen?

Ja: dieser Tisch ändert und speichert ihn; der andere Tisch hält ihn nicht mehr.
Nein: er wird hier schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>lecture seule</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>Lecture seule	Le planning est tenu par la table %s (processus %ld) : la modification n'est pas gardée</source>
        <translation>Schreibgeschützt	Der Spielplan wird vom Tisch %s gehalten (Prozess %ld): die Änderung wird nicht übernommen</translation>
    </message>
    <message>
        <source>Montant refusé : deux décimales au plus</source>
        <translation>Betrag abgelehnt: höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>Montant refusé : au plus %s, le fichier ne garde pas exactement un montant plus grand</source>
        <translation>Betrag abgelehnt: höchstens %s, die Datei speichert einen größeren Betrag nicht genau</translation>
    </message>
    <message>
        <source>%s %s ?</source>
        <translation>%s %s speichern?</translation>
    </message>
    <message>
        <source>arrivée de %s</source>
        <translation>Ankunft von %s</translation>
    </message>
    <message>
        <source>arrivée de %s effacée</source>
        <translation>Ankunft von %s gelöscht</translation>
    </message>
    <message>
        <source>lancement du match de %s sur %s</source>
        <translation>Start des Matchs um %s auf %s</translation>
    </message>
    <message>
        <source>lancement du match de %s</source>
        <translation>Start des Matchs um %s</translation>
    </message>
    <message>
        <source>annulation du lancement du match de %s</source>
        <translation>Start des Matchs um %s zurückgenommen</translation>
    </message>
    <message>
        <source>résultat de %s / %s</source>
        <translation>Resultat von %s / %s</translation>
    </message>
    <message>
        <source>fiche du match de %s</source>
        <translation>Matchblatt des Matchs um %s</translation>
    </message>
    <message>
        <source>report du match de %s</source>
        <translation>Verschiebung des Matchs um %s</translation>
    </message>
    <message>
        <source>fiche de %s</source>
        <translation>Spielerkarte von %s</translation>
    </message>
    <message>
        <source>fiche joueur</source>
        <translation>Spielerkarte</translation>
    </message>
    <message>
        <source>Annulé : %s</source>
        <translation>Rückgängig: %s</translation>
    </message>
    <message>
        <source>Rétabli : %s</source>
        <translation>Wiederhergestellt: %s</translation>
    </message>
    <message>
        <source>vers %s</source>
        <translation>gegen %s</translation>
    </message>
    <message>
        <source>%s min de retard</source>
        <translation>%s Min. Verspätung</translation>
    </message>
    <message>
        <source>Horaire estimé : %s</source>
        <translation>Voraussichtlich: %s</translation>
    </message>
    <message>
        <source>appel du match de %s sur %s</source>
        <translation>Aufruf des Matchs um %s auf %s</translation>
    </message>
    <message>
        <source>appelé %s · %s</source>
        <translation>aufgerufen %s · %s</translation>
    </message>
    <message>
        <source>appelé %s · %s (%de appel)</source>
        <translation>aufgerufen %s · %s (%d. Aufruf)</translation>
    </message>
    <message>
        <source>Données de la table illisibles	Le fichier %s ne peut pas être lu (%s) : il est gardé sous le nom %s et le planning s'ouvre sans les appels qu'il tenait</source>
        <translation>Daten des Tischs unlesbar	Die Datei %s kann nicht gelesen werden (%s): sie wird unter dem Namen %s aufbewahrt, und der Spielplan wird ohne ihre Aufrufe geöffnet</translation>
    </message>
    <message>
        <source>Match %s contre %s, %s</source>
        <translation>Match %s gegen %s, %s</translation>
    </message>
    <message>
        <source>Appel à voix haute impossible	Aucune voix n'est disponible sur cet ordinateur : les appels ne sont pas lus</source>
        <translation>Ansage nicht möglich	Auf diesem Computer ist keine Stimme verfügbar: Aufrufe werden nicht vorgelesen</translation>
    </message>
    <message>
        <source>Bilan de la journée</source>
        <translation>Tagesbilanz</translation>
    </message>
    <message>
        <source>Prévu</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Réel</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Retards : %s min en moyenne, %s min médian, sur %s matchs lancés</source>
        <translation>Verspätungen: %s min im Schnitt, %s min Median, bei %s gestarteten Spielen</translation>
    </message>
    <message>
        <source>Les plus gros retards</source>
        <translation>Die größten Verspätungen</translation>
    </message>
    <message>
        <source>joueur en retard</source>
        <translation>Spieler verspätet</translation>
    </message>
    <message>
        <source>court occupé</source>
        <translation>Platz belegt</translation>
    </message>
    <message>
        <source>%s : prévu %s, lancé %s, %s min de retard</source>
        <translation>%s: geplant %s, gestartet %s, %s min Verspätung</translation>
    </message>
    <message>
        <source>Durées par format et catégorie</source>
        <translation>Dauer nach Format und Kategorie</translation>
    </message>
    <message>
        <source>Format %s, %s : %s matchs, %s min en moyenne (de %s à %s min)</source>
        <translation>Format %s, %s: %s Spiele, %s min im Schnitt (von %s bis %s min)</translation>
    </message>
    <message>
        <source>Walk-overs</source>
        <translation>Walk-overs</translation>
    </message>
    <message>
        <source>Abandons</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Matchs reportés</source>
        <translation>Verschobene Spiele</translation>
    </message>
    <message>
        <source>Arrivées tardives</source>
        <translation>Verspätete Ankünfte</translation>
    </message>
    <message>
        <source>%s (%s) : prévu %s, arrivé %s, %s min de retard</source>
        <translation>%s (%s): geplant %s, angekommen %s, %s min Verspätung</translation>
    </message>
    <message>
        <source>Encaissements : espèces %s, chèques %s, reste dû %s (%s joueurs)</source>
        <translation>Einnahmen: bar %s, Schecks %s, noch offen %s (%s Spieler)</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Bilan de la journée envoyé sur %s</source>
        <translation>Tagesbilanz an %s gesendet</translation>
    </message>
    <message>
        <source>Impression impossible	Le bilan de la journée n'a pas pu être envoyé sur %s</source>
        <translation>Drucken nicht möglich	Die Tagesbilanz konnte nicht an %s gesendet werden</translation>
    </message>
    <message>
        <source>Tableau, %s : arrivée signalée (joueur %d), à confirmer</source>
        <translation>Platzübersicht, %s: Ankunft gemeldet (Spieler %d), zu bestätigen</translation>
    </message>
    <message>
        <source>Tableau, %s : résultat proposé (match %s), à confirmer</source>
        <translation>Platzübersicht, %s: Ergebnis vorgeschlagen (Match %s), zu bestätigen</translation>
    </message>
    <message>
        <source>Tableau, %s : envoi refusé (%d, %s)</source>
        <translation>Platzübersicht, %s: Eingabe abgelehnt (%d, %s)</translation>
    </message>
    <message>
        <source>Tableau, %s : trop d'envois, refusé (429)</source>
        <translation>Platzübersicht, %s: zu viele Eingaben, abgelehnt (429)</translation>
    </message>
    <message>
        <source>%02d/%02d/%d</source>
        <translation>%02d.%02d.%d</translation>
    </message>
    <message>
        <source>arrivée signalée %s</source>
        <translation>Ankunft gemeldet %s</translation>
    </message>
    <message>
        <source>résultat proposé</source>
        <translation>Ergebnis vorgeschlagen</translation>
    </message>
    <message>
        <source>résultats proposés en conflit</source>
        <translation>widersprüchliche Ergebnisse vorgeschlagen</translation>
    </message>
    <message>
        <source>%s · %s</source>
        <translation>%s · %s</translation>
    </message>
    <message>
        <source>Publication en attente</source>
        <translation>Veröffentlichung wartet</translation>
    </message>
    <message>
        <source>Publié %s</source>
        <translation>Veröffentlicht %s</translation>
    </message>
    <message>
        <source>serveur injoignable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>clé refusée</source>
        <translation>Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>certificat refusé : %s</source>
        <translation>Zertifikat abgelehnt: %s</translation>
    </message>
    <message>
        <source>refusé par le serveur : %s</source>
        <translation>vom Server abgelehnt: %s</translation>
    </message>
    <message>
        <source>Modifier les options de Tressil
Options</source>
        <translation>Optionen von Tressil ändern
Optionen</translation>
    </message>
    <message>
        <source>Pointer l'arrivée du joueur sélectionné
Joueur arrivé</source>
        <translation>Ankunft des gewählten Spielers eintragen
Spieler angekommen</translation>
    </message>
    <message>
        <source>Effacer la liste des messages
Effacer les messages</source>
        <translation>Liste der Meldungen leeren
Meldungen löschen</translation>
    </message>
    <message>
        <source>Ouvrir la fiche du joueur sélectionné
Fiche joueur</source>
        <translation>Karte des gewählten Spielers öffnen
Spielerkarte</translation>
    </message>
    <message>
        <source>Lancer le match sur le court prévu
Lancer sur le court prévu</source>
        <translation>Das Match auf dem geplanten Platz starten
Auf geplantem Platz starten</translation>
    </message>
    <message>
        <source>Ouvrir la fiche du match sélectionné
Fiche match</source>
        <translation>Blatt des gewählten Matchs öffnen
Matchblatt</translation>
    </message>
    <message>
        <source>Envoyer le planning au juge-arbitre en pièce jointe d'un mail
Envoyer par mail</source>
        <translation>Den Spielplan als E-Mail-Anhang an den Oberschiedsrichter senden
Per E-Mail senden</translation>
    </message>
    <message>
        <source>Envoyer le planning vers un disque amovible
Envoyer vers un disque amovible</source>
        <translation>Den Spielplan auf einen Wechseldatenträger senden
Auf Wechseldatenträger senden</translation>
    </message>
    <message>
        <source>Envoyer la feuille de pointage par télécopie
Télécopie</source>
        <translation>Die Präsenzliste per Fax senden
Fax</translation>
    </message>
    <message>
        <source>Gérer les post-it
Post-It</source>
        <translation>Post-its verwalten
Post-it</translation>
    </message>
    <message>
        <source>Importer le planning depuis un disque amovible
Importer depuis un disque amovible</source>
        <translation>Den Spielplan von einem Wechseldatenträger importieren
Von Wechseldatenträger importieren</translation>
    </message>
    <message>
        <source>Importer le planning depuis un fichier
Importer depuis un fichier</source>
        <translation>Den Spielplan aus einer Datei importieren
Aus Datei importieren</translation>
    </message>
    <message>
        <source>Rechercher dans l'aide
Recherche</source>
        <translation>In der Hilfe suchen
Suchen</translation>
    </message>
    <message>
        <source>Afficher le sommaire de l'aide
Sommaire</source>
        <translation>Inhalt der Hilfe anzeigen
Inhalt</translation>
    </message>
    <message>
        <source>Ouvrir le site web de Tressil
Support sur le Web</source>
        <translation>Die Website von Tressil öffnen
Support im Web</translation>
    </message>
    <message>
        <source>Enregistrer le planning pour Plandor dans un fichier
Envoyer vers un fichier</source>
        <translation>Den Spielplan für Plandor in einer Datei speichern
In Datei senden</translation>
    </message>
    <message>
        <source>Lancer le match sur un autre court
Lancer sur un autre court</source>
        <translation>Das Match auf einem anderen Platz starten
Auf anderem Platz starten</translation>
    </message>
    <message>
        <source>Ouvrir le dernier planning importé
Planning courant</source>
        <translation>Den zuletzt importierten Spielplan öffnen
Aktueller Spielplan</translation>
    </message>
    <message>
        <source>Importer le planning déposé par Plandor sur cette machine
Importer depuis ma propre machine</source>
        <translation>Den von Plandor auf diesem Computer abgelegten Spielplan importieren
Von meinem Computer importieren</translation>
    </message>
    <message>
        <source>Déposer le planning pour Plandor sur cette machine
Envoyer vers ma propre machine</source>
        <translation>Den Spielplan für Plandor auf diesem Computer ablegen
An meinen Computer senden</translation>
    </message>
    <message>
        <source>Tressil</source>
        <translation>Tressil</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Vider le planning
Nouveau</source>
        <translation>Den Spielplan leeren
Neu</translation>
    </message>
    <message>
        <source>Ouvrir un planning archivé
Ouvrir un ancien planning</source>
        <translation>Einen archivierten Spielplan öffnen
Älteren Spielplan öffnen</translation>
    </message>
    <message>
        <source>Enregistrer le planning
Enregistrer</source>
        <translation>Den Spielplan speichern
Speichern</translation>
    </message>
    <message>
        <source>Changer l'imprimante et les options d'impression
Configuration de l'impression</source>
        <translation>Drucker und Druckoptionen ändern
Druckeinrichtung</translation>
    </message>
    <message>
        <source>Imprimer la feuille de pointage
Imprimer</source>
        <translation>Die Präsenzliste drucken
Drucken</translation>
    </message>
    <message>
        <source>Afficher la feuille de pointage telle qu'elle sera imprimée
Aperçu avant impression</source>
        <translation>Die Präsenzliste so anzeigen, wie sie gedruckt wird
Druckvorschau</translation>
    </message>
    <message>
        <source>Annuler la dernière action du bureau
Annuler</source>
        <translation>Die letzte Aktion der Turnierleitung rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Rétablir l'action annulée
Rétablir</source>
        <translation>Die rückgängig gemachte Aktion wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>Afficher la version et le copyright de Tressil
A propos</source>
        <translation>Version und Copyright von Tressil anzeigen
Über</translation>
    </message>
    <message>
        <source>Quitter Tressil
Quitter</source>
        <translation>Tressil beenden
Beenden</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UMSCH</translation>
    </message>
    <message>
        <source>Afficher ou masquer la barre d'outils
Barre d'outils</source>
        <translation>Symbolleiste ein- oder ausblenden
Symbolleiste</translation>
    </message>
    <message>
        <source>Afficher ou masquer la barre d'état
Barre d'état</source>
        <translation>Statusleiste ein- oder ausblenden
Statusleiste</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le document.</source>
        <translation>Das Dokument kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Impossible d'enregistrer le document.</source>
        <translation>Das Dokument kann nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Platzübersicht</translation>
    </message>
    <message>
        <source>mis à jour à %s</source>
        <translation>aktualisiert um %s</translation>
    </message>
    <message>
        <source>Aucun planning ouvert.</source>
        <translation>Kein Spielplan geöffnet.</translation>
    </message>
    <message>
        <source>Sur les courts</source>
        <translation>Auf den Plätzen</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>En cours depuis %s</source>
        <translation>Läuft seit %s</translation>
    </message>
    <message>
        <source>Ensuite</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>horaire à venir</source>
        <translation>Zeit folgt</translation>
    </message>
    <message>
        <source>pas avant %s</source>
        <translation>nicht vor %s</translation>
    </message>
    <message>
        <source>vers %s</source>
        <translation>gegen %s</translation>
    </message>
    <message>
        <source>%s min de retard</source>
        <translation>%s Min. Verspätung</translation>
    </message>
    <message>
        <source>appelé %s · %s</source>
        <translation>aufgerufen %s · %s</translation>
    </message>
    <message>
        <source>appelé %s · %s (%se appel)</source>
        <translation>aufgerufen %s · %s (%s. Aufruf)</translation>
    </message>
    <message>
        <source>Aucun court.</source>
        <translation>Kein Platz.</translation>
    </message>
    <message>
        <source>à déterminer</source>
        <translation>noch offen</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Resultate</translation>
    </message>
    <message>
        <source>Aucun résultat pour l'instant.</source>
        <translation>Noch keine Resultate.</translation>
    </message>
    <message>
        <source>Où je joue ?</source>
        <translation>Wo spiele ich?</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Tapez une partie de votre nom.</source>
        <translation>Geben Sie einen Teil Ihres Namens ein.</translation>
    </message>
    <message>
        <source>Aucun joueur trouvé.</source>
        <translation>Kein Spieler gefunden.</translation>
    </message>
    <message>
        <source>… précisez le nom.</source>
        <translation>… Namen genauer angeben.</translation>
    </message>
    <message>
        <source>En cours sur %s depuis %s</source>
        <translation>Läuft auf %s seit %s</translation>
    </message>
    <message>
        <source>Horaire à venir</source>
        <translation>Zeit folgt</translation>
    </message>
    <message>
        <source>Pas avant %s</source>
        <translation>Nicht vor %s</translation>
    </message>
    <message>
        <source>Match reporté</source>
        <translation>Match verschoben</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Gagné</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Perdu</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Joué</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>%s contre %s</source>
        <translation>%s gegen %s</translation>
    </message>
    <message>
        <source>Connexion perdue, nouvel essai dans 10 s.</source>
        <translation>Verbindung verloren, neuer Versuch in 10 s.</translation>
    </message>
    <message>
        <source>Suivre</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Ne plus suivre</source>
        <translation>Nicht mehr folgen</translation>
    </message>
    <message>
        <source>Joueurs suivis</source>
        <translation>Verfolgte Spieler</translation>
    </message>
    <message>
        <source>Activer l'alerte (son et vibration)</source>
        <translation>Alarm einschalten (Ton und Vibration)</translation>
    </message>
    <message>
        <source>Alerte activée : son et vibration à l'appel.</source>
        <translation>Alarm an: Ton und Vibration beim Aufruf.</translation>
    </message>
    <message>
        <source>Pas de notification sur ce réseau : gardez l'écran allumé.</source>
        <translation>Keine Benachrichtigung in diesem Netz: Bildschirm eingeschaltet lassen.</translation>
    </message>
    <message>
        <source>%s : appelé sur %s</source>
        <translation>%s: aufgerufen auf %s</translation>
    </message>
    <message>
        <source>%s : match lancé sur %s</source>
        <translation>%s: Spiel begonnen auf %s</translation>
    </message>
    <message>
        <source>%s : maintenant vers %s, %s</source>
        <translation>%s: jetzt gegen %s, %s</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>Gesehen</translation>
    </message>
    <message>
        <source>Je suis arrivé</source>
        <translation>Ich bin da</translation>
    </message>
    <message>
        <source>— choisissez votre nom —</source>
        <translation>— Namen wählen —</translation>
    </message>
    <message>
        <source>Code du jour</source>
        <translation>Tagescode</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>arrivée signalée, attendez la confirmation du bureau</source>
        <translation>Ankunft gemeldet, warten Sie auf die Bestätigung der Turnierleitung</translation>
    </message>
    <message>
        <source>arrivée confirmée par le bureau</source>
        <translation>Ankunft von der Turnierleitung bestätigt</translation>
    </message>
    <message>
        <source>passez au bureau</source>
        <translation>bitte zur Turnierleitung kommen</translation>
    </message>
    <message>
        <source>code erroné</source>
        <translation>falscher Code</translation>
    </message>
    <message>
        <source>trop d'essais : réessayez dans 10 minutes</source>
        <translation>zu viele Versuche: in 10 Minuten erneut versuchen</translation>
    </message>
    <message>
        <source>le bureau ne prend pas ces envois pour l'instant</source>
        <translation>die Turnierleitung nimmt das im Moment nicht an</translation>
    </message>
    <message>
        <source>le tableau a changé : il est rechargé, vérifiez et envoyez à nouveau</source>
        <translation>die Tafel hat sich geändert: neu geladen, prüfen und erneut senden</translation>
    </message>
    <message>
        <source>Notre score</source>
        <translation>Unser Ergebnis</translation>
    </message>
    <message>
        <source>Vainqueur</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Score (par ex. 6/4 6/4)</source>
        <translation>Ergebnis (z. B. 6/4 6/4)</translation>
    </message>
    <message>
        <source>résultat proposé, attendez la confirmation du bureau</source>
        <translation>Ergebnis vorgeschlagen, warten Sie auf die Bestätigung der Turnierleitung</translation>
    </message>
    <message>
        <source>un autre résultat attend déjà le bureau</source>
        <translation>ein anderes Ergebnis wartet schon bei der Turnierleitung</translation>
    </message>
    <message>
        <source>refusé : %s</source>
        <translation>abgelehnt: %s</translation>
    </message>
    <message>
        <source>pas de réponse du bureau, réessayez</source>
        <translation>keine Antwort der Turnierleitung, erneut versuchen</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Mois précédent</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>CBoardCommand</name>
    <message>
        <source>Le tableau des courts n'a pas démarré :</source>
        <translation>Die Platzübersicht wurde nicht gestartet:</translation>
    </message>
</context>
<context>
    <name>CBoardPoster</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Platzübersicht</translation>
    </message>
    <message>
        <source>Qui joue où, et quand : sur votre téléphone</source>
        <translation>Wer spielt wo und wann: auf Ihrem Telefon</translation>
    </message>
    <message>
        <source>Sur le Wi-Fi du club, scannez le code ou tapez l'adresse.</source>
        <translation>Im WLAN des Vereins den Code scannen oder die Adresse eingeben.</translation>
    </message>
    <message>
        <source>Code du jour : %1</source>
        <translation>Tagescode: %1</translation>
    </message>
    <message>
        <source>Arrivé ? Scannez le code, choisissez votre nom et tapez le code du jour.</source>
        <translation>Angekommen? Code scannen, Namen wählen und den Tagescode eingeben.</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>Manque de ressources.</source>
        <translation>Zu wenig Ressourcen.</translation>
    </message>
    <message>
        <source>Fichier non trouvé.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Chemin non trouvé.</source>
        <translation>Pfad nicht gefunden.</translation>
    </message>
    <message>
        <source>Accès au fichier refusé.</source>
        <translation>Zugriff auf die Datei verweigert.</translation>
    </message>
    <message>
        <source>Manque de mémoire.</source>
        <translation>Zu wenig Speicher.</translation>
    </message>
    <message>
        <source>EXE invalide.</source>
        <translation>Ungültiges Programm.</translation>
    </message>
    <message>
        <source>Violation de partage.</source>
        <translation>Freigabeverletzung.</translation>
    </message>
    <message>
        <source>Association au fichier invalide.</source>
        <translation>Ungültige Dateizuordnung.</translation>
    </message>
    <message>
        <source>La transaction DDE est trop longue.</source>
        <translation>Zeitüberschreitung der DDE-Transaktion.</translation>
    </message>
    <message>
        <source>La transaction DDE a échouée.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Erreur dans la transaction DDE.</source>
        <translation>Fehler in der DDE-Transaktion.</translation>
    </message>
    <message>
        <source>Pas d'application associée à l'extension.</source>
        <translation>Keine Anwendung mit der Dateiendung verknüpft.</translation>
    </message>
    <message>
        <source>Bibliothèque DDE non trouvée.</source>
        <translation>DDE-Bibliothek nicht gefunden.</translation>
    </message>
    <message>
        <source>Erreur inconnue (%d).</source>
        <translation>Unbekannter Fehler (%d).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Appeler sur le court</source>
        <translation>Auf den Platz rufen</translation>
    </message>
    <message>
        <source>Court :</source>
        <translation>Platz:</translation>
    </message>
    <message>
        <source>Enregistrer le bilan en PDF</source>
        <translation>Bilanz als PDF speichern</translation>
    </message>
    <message>
        <source>Fichiers PDF (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tressil::CAboutDlg</name>
    <message>
        <source>Tressil - la table du juge-arbitre</source>
        <translation>Tressil - der Tisch des Oberschiedsrichters</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 les auteurs de Tressil</source>
        <translation>Copyright (C) 2026 die Autoren von Tressil</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Schliessen</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>L'aide est rédigée en français.</source>
        <translation>Die Hilfe gibt es nur auf Französisch.</translation>
    </message>
</context>
<context>
    <name>tressil::CAspectPage</name>
    <message>
        <source>Aspect</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Standardwerte</translation>
    </message>
    <message>
        <source>Largeur des matches </source>
        <translation>Breite der Matches </translation>
    </message>
    <message>
        <source>Texte seulement</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Graphique avec icône et texte</source>
        <translation>Grafisch mit Symbol und Text</translation>
    </message>
    <message>
        <source>Petites icônes 16x16</source>
        <translation>Kleine Symbole 16x16</translation>
    </message>
    <message>
        <source>Grandes icônes 32x32</source>
        <translation>Grosse Symbole 32x32</translation>
    </message>
    <message>
        <source>Boutons de commande</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Barre d'outils</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>L'aspect des boutons, de la barre d'outils et du planning</source>
        <translation>Das Aussehen der Schaltflächen, der Symbolleiste und des Spielplans</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Französisch</translation>
    </message>
</context>
<context>
    <name>tressil::CBoardCommand</name>
    <message>
        <source>Publication du tableau des courts :</source>
        <translation>Veröffentlichung der Platzübersicht:</translation>
    </message>
    <message>
        <source>Le tableau des courts n'a pas démarré :</source>
        <translation>Die Platzübersicht wurde nicht gestartet:</translation>
    </message>
    <message>
        <source>Le code du jour n'a pas pu être gardé à côté du jour :</source>
        <translation>Der Tagescode konnte nicht neben dem Spieltag gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>tressil::CBoardOptionsBox</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Platzübersicht</translation>
    </message>
    <message>
        <source>Tableau des courts sur le réseau</source>
        <translation>Platzübersicht im Netzwerk</translation>
    </message>
    <message>
        <source>Publier sur un serveur</source>
        <translation>Auf einem Server veröffentlichen</translation>
    </message>
    <message>
        <source>Les joueurs peuvent signaler leur arrivée</source>
        <translation>Spieler dürfen ihre Ankunft melden</translation>
    </message>
    <message>
        <source>Les joueurs peuvent signaler leur résultat</source>
        <translation>Spieler dürfen ihr Ergebnis melden</translation>
    </message>
    <message>
        <source>Confirmer seules les arrivées des joueurs qui ne doivent rien</source>
        <translation>Ankunft von Spielern ohne offenen Betrag selbst bestätigen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Clé de publication</source>
        <translation>Veröffentlichungsschlüssel</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Clé</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>tressil::CCouleurPage</name>
    <message>
        <source>Couleurs</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Standardwerte</translation>
    </message>
    <message>
        <source>Joueur arrivé</source>
        <translation>Spieler angekommen</translation>
    </message>
    <message>
        <source>Matches en attente</source>
        <translation>Wartende Matches</translation>
    </message>
    <message>
        <source>Matches en cours</source>
        <translation>Laufende Matches</translation>
    </message>
    <message>
        <source>Matches terminés</source>
        <translation>Beendete Matches</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>A lancer</source>
        <translation>Zu starten</translation>
    </message>
    <message>
        <source>Les couleurs du planning</source>
        <translation>Die Farben des Spielplans</translation>
    </message>
</context>
<context>
    <name>tressil::CDayReportDlg</name>
    <message>
        <source>Imprimer</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Aperçu</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
</context>
<context>
    <name>tressil::CForecastOptionsBox</name>
    <message>
        <source>Horaires estimés</source>
        <translation>Voraussichtliche Zeiten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Repos d'un joueur entre deux matchs</source>
        <translation>Pause eines Spielers zwischen zwei Spielen</translation>
    </message>
    <message>
        <source>Durée d'un match par format, tant que la journée n'en a pas assez joué</source>
        <translation>Dauer eines Spiels je Format, bis der Tag genug davon gespielt hat</translation>
    </message>
    <message>
        <source>Durée du format %1 en minutes</source>
        <translation>Dauer des Formats %1 in Minuten</translation>
    </message>
</context>
<context>
    <name>tressil::CHelpWindow</name>
    <message>
        <source>Aide de </source>
        <translation>Hilfe zu </translation>
    </message>
    <message>
        <source>L'aide n'est pas installée.</source>
        <translation>Die Hilfe ist nicht installiert.</translation>
    </message>
    <message>
        <source>Sommaire</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Rechercher le mot clé :</source>
        <translation>Stichwort suchen:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>L'aide est rédigée en français.</source>
        <translation>Die Hilfe gibt es nur auf Französisch.</translation>
    </message>
</context>
<context>
    <name>tressil::CJoueurPage</name>
    <message>
        <source>Assimilé</source>
        <translation>Gleichgestellt</translation>
    </message>
    <message>
        <source>Etranger</source>
        <translation>Ausländer</translation>
    </message>
    <message>
        <source>Certificat</source>
        <translation>Arztzeugnis</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Accès à l'espace licencié</source>
        <translation>Zugang zum Lizenzbereich</translation>
    </message>
    <message>
        <source>Clt Simple</source>
        <translation>Klass. Einzel</translation>
    </message>
    <message>
        <source>Clt Double</source>
        <translation>Klass. Doppel</translation>
    </message>
    <message>
        <source>Solde en chèque</source>
        <translation>Saldo per Scheck</translation>
    </message>
    <message>
        <source>Solde en espèces</source>
        <translation>Saldo in bar</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Adresse, suite</source>
        <translation>Adresse, Fortsetzung</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Téléphone 1</source>
        <translation>Telefon 1</translation>
    </message>
    <message>
        <source>Téléphone 2</source>
        <translation>Telefon 2</translation>
    </message>
    <message>
        <source>Mél</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Date nais</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Chèque</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>Espèces</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Téléphones</source>
        <translation>Telefone</translation>
    </message>
</context>
<context>
    <name>tressil::CMainFrame</name>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Autres boutons : %1</source>
        <translation>Weitere Schaltflächen: %1</translation>
    </message>
    <message>
        <source>À confirmer</source>
        <translation>Zu bestätigen</translation>
    </message>
    <message>
        <source>À confirmer : %1</source>
        <translation>Zu bestätigen: %1</translation>
    </message>
    <message>
        <source>&amp;Planning</source>
        <translation>&amp;Spielplan</translation>
    </message>
    <message>
        <source>Importer depuis</source>
        <translation>Importieren von</translation>
    </message>
    <message>
        <source>&amp;Disque amovible ...	Ctrl+D</source>
        <translation>&amp;Wechseldatenträger ...	Ctrl+D</translation>
    </message>
    <message>
        <source>Un fichier ...</source>
        <translation>Einer Datei ...</translation>
    </message>
    <message>
        <source>&amp;Ma propre machine	Ctrl+F6</source>
        <translation>&amp;Meinem Computer	Ctrl+F6</translation>
    </message>
    <message>
        <source>&amp;Envoyer vers</source>
        <translation>&amp;Senden an</translation>
    </message>
    <message>
        <source>Disque &amp;amovible ...</source>
        <translation>&amp;Wechseldatenträger ...</translation>
    </message>
    <message>
        <source>&amp;Destinataire (pièce jointe) ...</source>
        <translation>&amp;Empfänger (Anhang) ...</translation>
    </message>
    <message>
        <source>&amp;Télécopie ...</source>
        <translation>&amp;Fax ...</translation>
    </message>
    <message>
        <source>Un &amp;fichier ...</source>
        <translation>Eine &amp;Datei ...</translation>
    </message>
    <message>
        <source>&amp;Ma propre machine	Ctrl+F7</source>
        <translation>&amp;Meinen Computer	Ctrl+F7</translation>
    </message>
    <message>
        <source>&amp;Ouvrir un ancien...</source>
        <translation>Älteren Spielplan ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer	Ctrl+E</source>
        <translation>S&amp;peichern	Ctrl+E</translation>
    </message>
    <message>
        <source>Im&amp;pression ...	Ctrl+P</source>
        <translation>&amp;Drucken ...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Aperçu avant impression</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Configuration de l'impression ...</source>
        <translation>Druck&amp;einrichtung ...</translation>
    </message>
    <message>
        <source>Affiche du tableau des courts ...</source>
        <translation>Aushang der Platzübersicht ...</translation>
    </message>
    <message>
        <source>Bilan de la journée</source>
        <translation>Tagesbilanz</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Match</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Joueur arrivé</source>
        <translation>Spieler &amp;angekommen</translation>
    </message>
    <message>
        <source>&amp;Fiche joueur ...	Ctrl+J</source>
        <translation>Spieler&amp;karte ...	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Lancer le match</source>
        <translation>Match &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Court prévu</source>
        <translation>&amp;Geplanter Platz</translation>
    </message>
    <message>
        <source>&amp;Autre court ...</source>
        <translation>&amp;Anderer Platz ...</translation>
    </message>
    <message>
        <source>Appeler sur le &amp;court ...	Ctrl+K</source>
        <translation>Auf den &amp;Platz rufen ...	Ctrl+K</translation>
    </message>
    <message>
        <source>Fiche &amp;match ...	Ctrl+M</source>
        <translation>Match&amp;blatt ...	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Barre d'outils</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Barre d'é&amp;tat</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Effacer les messages</source>
        <translation>Meldungen &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Post-It ...</source>
        <translation>&amp;Post-it ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Optionen ...</translation>
    </message>
    <message>
        <source>Tableau des courts</source>
        <translation>Platzübersicht</translation>
    </message>
    <message>
        <source>Planning courant</source>
        <translation>Aktueller Spielplan</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Recherche</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Support sur le &amp;Web</source>
        <translation>Support im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;A propos de Tressil...</source>
        <translation>Ü&amp;ber Tressil...</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Barre d'outils</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Courts libres  </source>
        <translation>Freie Plätze  </translation>
    </message>
    <message>
        <source>Courts libres</source>
        <translation>Freie Plätze</translation>
    </message>
    <message>
        <source>Fédération</source>
        <translation>Verband</translation>
    </message>
    <message>
        <source>&amp;Annuler : %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Rétablir : %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>tressil::CMatchDlg</name>
    <message>
        <source>Fiche match</source>
        <translation>Matchblatt</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Court prévu</source>
        <translation>Geplanter Platz</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Reporté</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Lancé à</source>
        <translation>Gestartet um</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Match reporté</source>
        <translation>Match verschoben</translation>
    </message>
    <message>
        <source>Joueur 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Joueur 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Vainqueur défaillant</source>
        <translation>Sieger fällt aus</translation>
    </message>
    <message>
        <source>Match terminé à</source>
        <translation>Match beendet um</translation>
    </message>
    <message>
        <source>Prochain match :</source>
        <translation>Nächstes Match:</translation>
    </message>
    <message>
        <source>Pas de prochain match pour le vainqueur</source>
        <translation>Kein nächstes Match für den Sieger</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation>&amp;Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Fiche du joueur 1</source>
        <translation>Spielerkarte Spieler 1</translation>
    </message>
    <message>
        <source>Fiche du joueur 2</source>
        <translation>Spielerkarte Spieler 2</translation>
    </message>
    <message>
        <source>Fiche ...</source>
        <translation>Karte ...</translation>
    </message>
    <message>
        <source>Arrivée du joueur 1</source>
        <translation>Ankunft Spieler 1</translation>
    </message>
    <message>
        <source>Arrivée du joueur 2</source>
        <translation>Ankunft Spieler 2</translation>
    </message>
    <message>
        <source>Vainqueur : joueur 1</source>
        <translation>Sieger: Spieler 1</translation>
    </message>
    <message>
        <source>Vainqueur : joueur 2</source>
        <translation>Sieger: Spieler 2</translation>
    </message>
    <message>
        <source>Joueur 1 entrant</source>
        <translation>Spieler 1 steigt ein</translation>
    </message>
    <message>
        <source>Joueur 2 entrant</source>
        <translation>Spieler 2 steigt ein</translation>
    </message>
    <message>
        <source>Joueur 1 non prévenu</source>
        <translation>Spieler 1 nicht benachrichtigt</translation>
    </message>
    <message>
        <source>Joueur 2 non prévenu</source>
        <translation>Spieler 2 nicht benachrichtigt</translation>
    </message>
    <message>
        <source>Arrivé :</source>
        <translation>Angekommen:</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>inscription(s)</source>
        <translation>Anmeldung(en)</translation>
    </message>
    <message>
        <source>Vainqueur</source>
        <translation>Sieger</translation>
    </message>
</context>
<context>
    <name>tressil::CMessageriePage</name>
    <message>
        <source>Messagerie</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Informations sur le serveur de messagerie</source>
        <translation>Angaben zum Mailserver</translation>
    </message>
    <message>
        <source>Courrier sortant (SMTP)</source>
        <translation>Postausgang (SMTP)</translation>
    </message>
    <message>
        <source>par exemple smtp.orange.fr ou smtp.monclub.fr:587</source>
        <translation>zum Beispiel smtp.bluewin.ch oder smtp.meinclub.ch:587</translation>
    </message>
    <message>
        <source>Adresses mail</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Expéditeur (moi même)</source>
        <translation>Absender (ich selbst)</translation>
    </message>
    <message>
        <source>Destinataire (le juge-arbitre)</source>
        <translation>Empfänger (der Oberschiedsrichter)</translation>
    </message>
    <message>
        <source>Le serveur et les adresses de l'envoi du planning par mail</source>
        <translation>Server und Adressen für den Versand des Spielplans per E-Mail</translation>
    </message>
</context>
<context>
    <name>tressil::CMessagesBar</name>
    <message>
        <source>Gravité du dernier message</source>
        <translation>Schwere der letzten Meldung</translation>
    </message>
</context>
<context>
    <name>tressil::CNotificationDlg</name>
    <message>
        <source>Cliquer ici pour fermer</source>
        <translation>Zum Schliessen hier klicken</translation>
    </message>
</context>
<context>
    <name>tressil::COpenOldDlg</name>
    <message>
        <source>&amp;Appliquer</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Schliessen</translation>
    </message>
    <message>
        <source>Pas de planning à cette date là</source>
        <translation>Kein Spielplan an diesem Datum</translation>
    </message>
    <message>
        <source>Ouvrir un ancien</source>
        <translation>Älteren Spielplan öffnen</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Nom du club et du tournoi</source>
        <translation>Name des Clubs und des Turniers</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>tressil::CParametrePage</name>
    <message>
        <source>Paramètres</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Recharger le dernier planning au démarrage</source>
        <translation>Beim Start den letzten Spielplan wieder laden</translation>
    </message>
    <message>
        <source>Notification d'erreur</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Lire les appels sur le court à voix haute</source>
        <translation>Aufrufe auf den Platz vorlesen</translation>
    </message>
    <message>
        <source>&amp;Parcourir ...</source>
        <translation>&amp;Durchsuchen ...</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Standardwerte</translation>
    </message>
    <message>
        <source>Son de la notification d'erreur</source>
        <translation>Ton der Fehlermeldung</translation>
    </message>
    <message>
        <source>Vérification automatique toutes les</source>
        <translation>Automatische Prüfung alle</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Sauvegarde automatique toutes les</source>
        <translation>Automatisches Speichern alle</translation>
    </message>
    <message>
        <source>Les vérifications, la sauvegarde automatique et le son d'erreur</source>
        <translation>Die Prüfungen, das automatische Speichern und der Fehlerton</translation>
    </message>
</context>
<context>
    <name>tressil::CPostItDlg</name>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Une seule fois</source>
        <translation>Nur einmal</translation>
    </message>
    <message>
        <source>Tous les jours</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Schliessen</translation>
    </message>
    <message>
        <source>Post-It</source>
        <translation>Post-it</translation>
    </message>
    <message>
        <source>Heure d'affichage</source>
        <translation>Anzeigezeit</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Les Post-it programmés</source>
        <translation>Die geplanten Post-its</translation>
    </message>
    <message>
        <source>Nouveau Post-it</source>
        <translation>Neues Post-it</translation>
    </message>
</context>
<context>
    <name>tressil::CProposalsDlg</name>
    <message>
        <source>%1  arrivée signalée : %2</source>
        <translation>%1  Ankunft gemeldet: %2</translation>
    </message>
    <message>
        <source>— passez au bureau</source>
        <translation>— bitte zur Turnierleitung</translation>
    </message>
    <message>
        <source>%1  résultat proposé : %2 contre %3, vainqueur %4, %5</source>
        <translation>%1  Ergebnis vorgeschlagen: %2 gegen %3, Sieger %4, %5</translation>
    </message>
    <message>
        <source>— conflit : corrigez sur la feuille de match</source>
        <translation>— Widerspruch: im Matchblatt berichtigen</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>À confirmer</source>
        <translation>Zu bestätigen</translation>
    </message>
    <message>
        <source>Changer le code</source>
        <translation>Code ändern</translation>
    </message>
    <message>
        <source>Code du jour : %1</source>
        <translation>Tagescode: %1</translation>
    </message>
</context>
<context>
    <name>tressil::CSendMailDlg</name>
    <message>
        <source>&amp;Envoyer</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Envoyer vers un destinataire</source>
        <translation>An einen Empfänger senden</translation>
    </message>
    <message>
        <source>Adresse mail du Juge-Arbitre</source>
        <translation>E-Mail-Adresse des Oberschiedsrichters</translation>
    </message>
</context>
<context>
    <name>tressil::CTransferDlg</name>
    <message>
        <source>&amp;Transfert</source>
        <translation>Ü&amp;bertragen</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Disque amovible</source>
        <translation>Wechseldatenträger</translation>
    </message>
</context>
<context>
    <name>tressil::CTressilApp</name>
    <message>
        <source>Démonstration de nuit : journée montrée comme à %1, sur l'horloge de la démonstration</source>
        <translation>Nacht-Demo: der Tag wird wie um %1 gezeigt, mit der Uhr der Demo</translation>
    </message>
</context>
<context>
    <name>tressil::CTressilView</name>
    <message>
        <source>à désigner</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>%1, %2, %3 : %4 contre %5</source>
        <translation>%1, %2, %3: %4 gegen %5</translation>
    </message>
    <message>
        <source> ; joueur choisi : %1</source>
        <translation>; gewählter Spieler: %1</translation>
    </message>
    <message>
        <source>reporté</source>
        <translation>verschoben</translation>
    </message>
    <message>
        <source>terminé, vainqueur %1, %2</source>
        <translation>beendet, Sieger %1, %2</translation>
    </message>
    <message>
        <source>terminé, %1</source>
        <translation>beendet, %1</translation>
    </message>
    <message>
        <source>en cours depuis %1</source>
        <translation>läuft seit %1</translation>
    </message>
    <message>
        <source>en attente</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>prévu</source>
        <translation>geplant</translation>
    </message>
    <message>
        <source>%1 arrivé à %2</source>
        <translation>%1 angekommen um %2</translation>
    </message>
    <message>
        <source>&amp;Joueur arrivé</source>
        <translation>Spieler &amp;angekommen</translation>
    </message>
    <message>
        <source>&amp;Fiche joueur ...	Ctrl+J</source>
        <translation>Spieler&amp;karte ...	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Lancer le match</source>
        <translation>Match &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Autre court ...</source>
        <translation>&amp;Anderer Platz ...</translation>
    </message>
    <message>
        <source>Appeler sur le &amp;court ...	Ctrl+K</source>
        <translation>Auf den &amp;Platz rufen ...	Ctrl+K</translation>
    </message>
    <message>
        <source>Fiche &amp;match ...	Ctrl+M</source>
        <translation>Match&amp;blatt ...	Ctrl+M</translation>
    </message>
</context>
</TS>
