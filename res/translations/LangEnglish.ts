<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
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
Empty planning
Tressil
Tressil files (*.tsl)
.tsl
Tressil.Document
Tressil Document</translation>
    </message>
    <message>
        <source>Licence erronée</source>
        <translation>Wrong licence number</translation>
    </message>
    <message>
        <source>A propos de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Fermer la boîte de dialogue</source>
        <translation>Close the dialog box</translation>
    </message>
    <message>
        <source>Sélectionner le disque contenant le planning venant de Plandor</source>
        <translation>Select the disk holding the planning from Plandor</translation>
    </message>
    <message>
        <source>Pas de planning dans l'unité de stockage</source>
        <translation>No planning on this storage unit</translation>
    </message>
    <message>
        <source>Planning correctement importé</source>
        <translation>Planning imported successfully</translation>
    </message>
    <message>
        <source>Le planning du %s existe déjà en archive
Voulez-vous malgré tout l'importer</source>
        <translation>The planning of %s is already archived
Do you still want to import it</translation>
    </message>
    <message>
        <source>Enregistrer les modifications apportées à</source>
        <translation>Save the changes made to</translation>
    </message>
    <message>
        <source>Juge Arbitre</source>
        <translation>Referee</translation>
    </message>
    <message>
        <source>Connexion au serveur de courrier</source>
        <translation>Connecting to the mail server</translation>
    </message>
    <message>
        <source>La pièce jointe n'est pas accessible</source>
        <translation>The attachment cannot be read</translation>
    </message>
    <message>
        <source>Connexion au serveur de courrier impossible</source>
        <translation>Cannot connect to the mail server</translation>
    </message>
    <message>
        <source>Connexion refusée</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Envoi du message ...</source>
        <translation>Sending the message ...</translation>
    </message>
    <message>
        <source>Le planning a été correctement envoyé en pièce jointe à</source>
        <translation>The planning was sent as an attachment to</translation>
    </message>
    <message>
        <source>Adresse du destinataire &lt;%s&gt; ou de l'expéditeur &lt;%s&gt; erronée</source>
        <translation>Wrong recipient &lt;%s&gt; or sender &lt;%s&gt; address</translation>
    </message>
    <message>
        <source>Deconnexion ...</source>
        <translation>Disconnecting ...</translation>
    </message>
    <message>
        <source>Importer un nouveau planning</source>
        <translation>Import a new planning</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Le fichier ne provient pas de Plandor</source>
        <translation>The file does not come from Plandor</translation>
    </message>
    <message>
        <source>Les paramètres de messagerie ne sont pas tous définis</source>
        <translation>The mail settings are not all set</translation>
    </message>
    <message>
        <source>Options de Tressil</source>
        <translation>Tressil options</translation>
    </message>
    <message>
        <source>La pièce jointe ne peut pas être créée</source>
        <translation>The attachment cannot be created</translation>
    </message>
    <message>
        <source>Envoyer le planning</source>
        <translation>Send the planning</translation>
    </message>
    <message>
        <source>Sélectionner le disque où vous souhaitez stocker le planning pour Plandor</source>
        <translation>Select the disk on which to store the planning for Plandor</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible impossible	L'unité %s n'est pas accessible</source>
        <translation>Transfer to a removable disk failed	Drive %s cannot be reached</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible correctement effectué</source>
        <translation>Transfer to a removable disk done</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible impossible	Disque plein ou protégé en écriture</source>
        <translation>Transfer to a removable disk failed	Disk full or write-protected</translation>
    </message>
    <message>
        <source>Transfert vers le fichier temporaire correctement effectué</source>
        <translation>Transfer to the temporary file done</translation>
    </message>
    <message>
        <source>Transfert vers le fichier temporaire impossible</source>
        <translation>Transfer to the temporary file failed</translation>
    </message>
    <message>
        <source>-- aucun --</source>
        <translation>-- none --</translation>
    </message>
    <message>
        <source>Epreuve: %s   Tableau: %s   Format: %c</source>
        <translation>Event: %s   Draw: %s   Format: %c</translation>
    </message>
    <message>
        <source>( Match prévu: %s )</source>
        <translation>( Match planned: %s )</translation>
    </message>
    <message>
        <source>( Match lancé: %s )</source>
        <translation>( Match launched: %s )</translation>
    </message>
    <message>
        <source>( Match terminé: %s )</source>
        <translation>( Match ended: %s )</translation>
    </message>
    <message>
        <source>%s - Tél: %s ou %s - Solde: %3.2f - CM: %s - Lic: %s - Clt: %s - Club: %s</source>
        <translation>%s - Tel: %s or %s - Balance: %3.2f - MC: %s - Lic: %s - Rank: %s - Club: %s</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>RETARD d'un joueur	%s  convocation pour %s</source>
        <translation>Player LATE	%s  called for %s</translation>
    </message>
    <message>
        <source>Le match de %s		%s - %s peut être lancé</source>
        <translation>The match of %s		%s - %s can be launched</translation>
    </message>
    <message>
        <source>Des matches se chevauchant ou sans court, ont été déplacés</source>
        <translation>Overlapping matches, or matches without a court, were moved</translation>
    </message>
    <message>
        <source>&amp;Court prévu</source>
        <translation>&amp;Planned court</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>EQUIPE</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>HOMME</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>DAME</source>
        <translation>WOMAN</translation>
    </message>
    <message>
        <source>Fiche joueur</source>
        <translation>Player sheet</translation>
    </message>
    <message>
        <source>Choisissez le tournoi et la date du planning voulu. Les plannings disponibles sont en gras.</source>
        <translation>Choose the tournament and the date of the planning. Available plannings are in bold.</translation>
    </message>
    <message>
        <source>Ouvrir un ancien planning</source>
        <translation>Open an old planning</translation>
    </message>
    <message>
        <source>Appliquer la sélection. Ouvrir le planning</source>
        <translation>Apply the selection. Open the planning</translation>
    </message>
    <message>
        <source>Fermer la boîte de dialogue</source>
        <translation>Close the dialog box</translation>
    </message>
    <message>
        <source>Vérifier l'adresse email du juge-arbitre puis envoyer le message</source>
        <translation>Check the referee's e-mail address, then send the message</translation>
    </message>
    <message>
        <source>Envoi du planning par mail</source>
        <translation>Sending the planning by mail</translation>
    </message>
    <message>
        <source>/Dimanche/Lundi/Mardi/Mercredi/Jeudi/Vendredi/Samedi/</source>
        <translation>/Sunday/Monday/Tuesday/Wednesday/Thursday/Friday/Saturday/</translation>
    </message>
    <message>
        <source>Non prévenu</source>
        <translation>Not notified</translation>
    </message>
    <message>
        <source>Convocation répondeur</source>
        <translation>Answering machine</translation>
    </message>
    <message>
        <source>Ce soir</source>
        <translation>Tonight</translation>
    </message>
    <message>
        <source>Ouvrir la fiche de</source>
        <translation>Open the sheet of</translation>
    </message>
    <message>
        <source>Saisir le résultat du match, l'heure de fin et l'avis au vainqueur pour son prochain match</source>
        <translation>Enter the result of the match, its end time and the notice to the winner for his next match</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Valider les modifications</source>
        <translation>Confirm the changes</translation>
    </message>
    <message>
        <source>Annuler les modifications</source>
        <translation>Cancel the changes</translation>
    </message>
    <message>
        <source>Date invalide (format correct JJ/MM/AAAA ou AAAA)</source>
        <translation>Invalid date (correct format DD/MM/YYYY or YYYY)</translation>
    </message>
    <message>
        <source>La valeur doit être comprise entre %d et %d</source>
        <translation>The value must be between %d and %d</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le lien:</source>
        <translation>Cannot open the link:</translation>
    </message>
    <message>
        <source>Valider les modifications</source>
        <translation>Confirm the changes</translation>
    </message>
    <message>
        <source>Annuler les modifications</source>
        <translation>Cancel the changes</translation>
    </message>
    <message>
        <source>Appliquer les modifications</source>
        <translation>Apply the changes</translation>
    </message>
    <message>
        <source>Transfert par disque amovible</source>
        <translation>Transfer by removable disk</translation>
    </message>
    <message>
        <source>Recherche en cours ...</source>
        <translation>Searching ...</translation>
    </message>
    <message>
        <source>Planning du</source>
        <translation>Planning of</translation>
    </message>
    <message>
        <source>Valeurs par défaut de toutes les couleurs</source>
        <translation>Default values of all colours</translation>
    </message>
    <message>
        <source>Valeurs par défaut de tous les paramètres</source>
        <translation>Default values of all settings</translation>
    </message>
    <message>
        <source>Rechercher un fichier son (*.wav)</source>
        <translation>Find a sound file (*.wav)</translation>
    </message>
    <message>
        <source>Jouer le son</source>
        <translation>Play the sound</translation>
    </message>
    <message>
        <source>Sons</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Le changement d'aspect prendra effet quand vous redémarrerez</source>
        <translation>The new look will take effect when you restart</translation>
    </message>
    <message>
        <source>Noter un rappel et l'heure à laquelle il doit s'afficher</source>
        <translation>Write a reminder and the time at which it must show</translation>
    </message>
    <message>
        <source>Gérer les post-it</source>
        <translation>Manage post-its</translation>
    </message>
    <message>
        <source>Supprimer un post-it</source>
        <translation>Delete a post-it</translation>
    </message>
    <message>
        <source>Ajouter un post-it</source>
        <translation>Add a post-it</translation>
    </message>
    <message>
        <source>--- liste vide ---</source>
        <translation>--- empty list ---</translation>
    </message>
    <message>
        <source>&amp;Ajouter</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Feuille de pointage</source>
        <translation>Check-in sheet</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>espèces</source>
        <translation>cash</translation>
    </message>
    <message>
        <source>certificat</source>
        <translation>certificate</translation>
    </message>
    <message>
        <source>chèque</source>
        <translation>cheque</translation>
    </message>
    <message>
        <source>arrivée</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>MATCH REPORTE</source>
        <translation>MATCH POSTPONED</translation>
    </message>
    <message>
        <source>[%s] Prévenu</source>
        <translation>[%s] Notified</translation>
    </message>
    <message>
        <source>V=victoire D=défaite</source>
        <translation>W=win L=loss</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Joueur A</source>
        <translation>Player A</translation>
    </message>
    <message>
        <source>Joueur B</source>
        <translation>Player B</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Match suivant</source>
        <translation>Next match</translation>
    </message>
    <message>
        <source>Club inconnu</source>
        <translation>Unknown club</translation>
    </message>
    <message>
        <source>Tournoi inconnu</source>
        <translation>Unknown tournament</translation>
    </message>
    <message>
        <source>du</source>
        <translation>of</translation>
    </message>
    <message>
        <source>REPORTE</source>
        <translation>POSTPONED</translation>
    </message>
    <message>
        <source>Arrivé : %s</source>
        <translation>Arrived: %s</translation>
    </message>
    <message>
        <source>%s - lancé à %s</source>
        <translation>%s - started %s</translation>
    </message>
    <message>
        <source>%s - Cat: %s - Format %c</source>
        <translation>%s - Cat: %s - Format %c</translation>
    </message>
    <message>
        <source>https://tressil.org</source>
        <translation>https://tressil.org</translation>
    </message>
    <message>
        <source>Le post-it n'a pas été ajouté. Voulez-vous réellement fermer</source>
        <translation>The post-it was not added. Do you really want to close</translation>
    </message>
    <message>
        <source>%s - terminé à %s</source>
        <translation>%s - ended at %s</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Importation impossible	Le fichier %s n'est pas un planning lisible</source>
        <translation>Import impossible	The file %s is not a readable planning</translation>
    </message>
    <message>
        <source>Feuille de pointage remise à la file d'impression %s</source>
        <translation>Check-in sheet handed to the print queue %s</translation>
    </message>
    <message>
        <source>Impression impossible	L'imprimante %s n'a pas imprimé la feuille de pointage</source>
        <translation>Printing impossible	The printer %s did not print the check-in sheet</translation>
    </message>
    <message>
        <source>Impression impossible	Les pages demandées ne sont pas dans la feuille de pointage</source>
        <translation>Printing impossible	The pages asked for are not in the check-in sheet</translation>
    </message>
    <message>
        <source>Fichier des post-it illisible	Le fichier %s est gardé tel quel jusqu'à ce que la liste soit enregistrée depuis la fenêtre Post-It</source>
        <translation>Post-it file unreadable	The file %s is kept as it is until the list is saved from the Post-It window</translation>
    </message>
    <message>
        <source>Le prochain match de %s		%s - %s est déjà commencé : il n'a pas été modifié</source>
        <translation>The next match of %s		%s - %s has already started: it was not changed</translation>
    </message>
    <message>
        <source>Tressil ne s'est pas fermé normalement : le planning du %s a des modifications non enregistrées (la dernière le %s).
Voulez-vous les reprendre ?

Non : elles sont gardées à part dans le fichier %s.</source>
        <translation>Tressil was not closed normally: the planning of %s has unsaved changes (the last one on %s).
Do you want to restore them?

No: they are kept aside in the file %s.</translation>
    </message>
    <message>
        <source>Enregistrement automatique impossible	Le planning n'a pas pu être écrit dans %s (%s) ; il est retenté à chaque enregistrement</source>
        <translation>Automatic save failed	The planning could not be written to %s (%s); it is tried again at every save</translation>
    </message>
    <message>
        <source>Copie de secours impossible	Les modifications ne sont pas gardées dans %s (%s) ; enregistrez le planning dès que possible</source>
        <translation>Backup copy failed	The changes are not kept in %s (%s); save the planning as soon as possible</translation>
    </message>
    <message>
        <source>Planning enregistré	L'enregistrement dans %s fonctionne de nouveau</source>
        <translation>Planning saved	Saving to %s works again</translation>
    </message>
    <message>
        <source>Le planning du %s a été modifié hors de cette table (par tressil-cli ou une autre table) depuis qu'elle l'a lu ou enregistré.
Voulez-vous le remplacer par le planning de cette table ?

Non : le planning de cette table est gardé à part dans le fichier %s et le planning modifié est rouvert.
Annuler : rien n'est enregistré.</source>
        <translation>The planning of %s was changed outside this desk (by tressil-cli or another desk) since this desk read or saved it.
Do you want to replace it with this desk's planning?

No: this desk's planning is kept aside in the file %s and the changed planning is opened again.
Cancel: nothing is saved.</translation>
    </message>
    <message>
        <source>Enregistrement automatique suspendu	Le planning %s a été modifié hors de cette table : il n'est pas remplacé, vos modifications restent dans %s jusqu'à ce que vous enregistriez</source>
        <translation>Automatic save suspended	The planning %s was changed outside this desk: it is not replaced, your changes stay in %s until you save</translation>
    </message>
    <message>
        <source>Planning modifié ailleurs rouvert	Le planning de cette table est gardé dans %s</source>
        <translation>Planning changed elsewhere opened again	This desk's planning is kept in %s</translation>
    </message>
    <message>
        <source>le planning est ouvert à la table %s (processus %ld)</source>
        <translation>the planning is open at desk %s (process %ld)</translation>
    </message>
    <message>
        <source>Planning déjà ouvert	Le planning est ouvert à la table %s (processus %ld) : avant chaque enregistrement, Tressil vérifie qu'il n'a pas été modifié entre-temps</source>
        <translation>Planning already open	The planning is open at desk %s (process %ld): before every save, Tressil checks that it was not changed meanwhile</translation>
    </message>
    <message>
        <source>Attention : le planning a été enregistré depuis, le %s (par tressil-cli ou une autre table). Si vous reprenez ces modifications, l'enregistrement vous demandera s'il faut remplacer le planning enregistré.</source>
        <translation>Warning: the planning was saved since, on %s (by tressil-cli or another desk). If you restore these changes, saving will ask whether to replace the saved planning.</translation>
    </message>
    <message>
        <source>Réglages illisibles	Le fichier %s ne peut pas être lu : il est gardé sous le nom %s et les réglages par défaut sont utilisés</source>
        <translation>Settings unreadable	The file %s cannot be read: it is kept under the name %s and the default settings are used</translation>
    </message>
    <message>
        <source>Le planning du %s n'a pas pu être enregistré (%s) : il reste ouvert à cette table et rien d'autre n'est fait.
Voulez-vous garder le planning de cette table à part, dans le fichier %s à côté du planning ?

Non : choisir un autre dossier (une clé USB par exemple).
Annuler : ne rien garder à part.</source>
        <translation>The planning of %s could not be saved (%s): it stays open at this desk and nothing else is done.
Do you want to keep this desk's planning aside, in the file %s beside the planning?

No: choose another folder (a USB stick for example).
Cancel: keep nothing aside.</translation>
    </message>
    <message>
        <source>Dossier où garder le planning de cette table</source>
        <translation>Folder to keep this desk's planning in</translation>
    </message>
    <message>
        <source>Planning gardé à part	Le planning de cette table, non enregistré, est gardé dans %s</source>
        <translation>Planning kept aside	This desk's planning, not saved, is kept in %s</translation>
    </message>
    <message>
        <source>Le planning %s est ouvert à la table %s (processus %ld).
Voulez-vous le prendre à cette table ?

Oui : cette table le modifie et l'enregistre ; l'autre table ne le tient plus.
Non : il est ouvert ici en lecture seule.</source>
        <translation>The planning %s is open at desk %s (process %ld).
Do you want to take it at this desk?

Yes: this desk changes and saves it; the other desk no longer holds it.
No: it is opened here read-only.</translation>
    </message>
    <message>
        <source>lecture seule</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>Lecture seule	Le planning est tenu par la table %s (processus %ld) : la modification n'est pas gardée</source>
        <translation>Read-only	The planning is held by desk %s (process %ld): the change is not kept</translation>
    </message>
    <message>
        <source>Montant refusé : deux décimales au plus</source>
        <translation>Amount refused: two decimals at most</translation>
    </message>
    <message>
        <source>Montant refusé : au plus %s, le fichier ne garde pas exactement un montant plus grand</source>
        <translation>Amount refused: at most %s, the file does not keep a larger amount exactly</translation>
    </message>
    <message>
        <source>%s %s ?</source>
        <translation>%s %s?</translation>
    </message>
    <message>
        <source>arrivée de %s</source>
        <translation>arrival of %s</translation>
    </message>
    <message>
        <source>arrivée de %s effacée</source>
        <translation>arrival of %s cleared</translation>
    </message>
    <message>
        <source>lancement du match de %s sur %s</source>
        <translation>launch of the %s match on %s</translation>
    </message>
    <message>
        <source>lancement du match de %s</source>
        <translation>launch of the %s match</translation>
    </message>
    <message>
        <source>annulation du lancement du match de %s</source>
        <translation>launch of the %s match cancelled</translation>
    </message>
    <message>
        <source>résultat de %s / %s</source>
        <translation>result of %s / %s</translation>
    </message>
    <message>
        <source>fiche du match de %s</source>
        <translation>sheet of the %s match</translation>
    </message>
    <message>
        <source>report du match de %s</source>
        <translation>postponement of the %s match</translation>
    </message>
    <message>
        <source>fiche de %s</source>
        <translation>sheet of %s</translation>
    </message>
    <message>
        <source>fiche joueur</source>
        <translation>player sheet</translation>
    </message>
    <message>
        <source>Annulé : %s</source>
        <translation>Undone: %s</translation>
    </message>
    <message>
        <source>Rétabli : %s</source>
        <translation>Redone: %s</translation>
    </message>
    <message>
        <source>vers %s</source>
        <translation>about %s</translation>
    </message>
    <message>
        <source>%s min de retard</source>
        <translation>%s min late</translation>
    </message>
    <message>
        <source>Horaire estimé : %s</source>
        <translation>Expected time: %s</translation>
    </message>
    <message>
        <source>appel du match de %s sur %s</source>
        <translation>call of the %s match to %s</translation>
    </message>
    <message>
        <source>appelé %s · %s</source>
        <translation>called %s · %s</translation>
    </message>
    <message>
        <source>appelé %s · %s (%de appel)</source>
        <translation>called %s · %s (call %d)</translation>
    </message>
    <message>
        <source>Données de la table illisibles	Le fichier %s ne peut pas être lu (%s) : il est gardé sous le nom %s et le planning s'ouvre sans les appels qu'il tenait</source>
        <translation>Desk data unreadable	The file %s cannot be read (%s): it is kept under the name %s and the planning opens without the calls it held</translation>
    </message>
    <message>
        <source>Match %s contre %s, %s</source>
        <translation>Match %s versus %s, %s</translation>
    </message>
    <message>
        <source>Appel à voix haute impossible	Aucune voix n'est disponible sur cet ordinateur : les appels ne sont pas lus</source>
        <translation>Spoken call unavailable	No voice is available on this computer: calls are not read aloud</translation>
    </message>
    <message>
        <source>Bilan de la journée</source>
        <translation>Report of the day</translation>
    </message>
    <message>
        <source>Prévu</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Réel</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Retards : %s min en moyenne, %s min médian, sur %s matchs lancés</source>
        <translation>Delays: %s min on average, %s min median, over %s matches launched</translation>
    </message>
    <message>
        <source>Les plus gros retards</source>
        <translation>Longest delays</translation>
    </message>
    <message>
        <source>joueur en retard</source>
        <translation>late player</translation>
    </message>
    <message>
        <source>court occupé</source>
        <translation>court busy</translation>
    </message>
    <message>
        <source>%s : prévu %s, lancé %s, %s min de retard</source>
        <translation>%s: planned %s, launched %s, %s min late</translation>
    </message>
    <message>
        <source>Durées par format et catégorie</source>
        <translation>Durations by format and category</translation>
    </message>
    <message>
        <source>Format %s, %s : %s matchs, %s min en moyenne (de %s à %s min)</source>
        <translation>Format %s, %s: %s matches, %s min on average (from %s to %s min)</translation>
    </message>
    <message>
        <source>Walk-overs</source>
        <translation>Walk-overs</translation>
    </message>
    <message>
        <source>Abandons</source>
        <translation>Retirements</translation>
    </message>
    <message>
        <source>Matchs reportés</source>
        <translation>Postponed matches</translation>
    </message>
    <message>
        <source>Arrivées tardives</source>
        <translation>Late arrivals</translation>
    </message>
    <message>
        <source>%s (%s) : prévu %s, arrivé %s, %s min de retard</source>
        <translation>%s (%s): planned %s, arrived %s, %s min late</translation>
    </message>
    <message>
        <source>Encaissements : espèces %s, chèques %s, reste dû %s (%s joueurs)</source>
        <translation>Money taken: cash %s, cheques %s, still due %s (%s players)</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Bilan de la journée envoyé sur %s</source>
        <translation>Report of the day sent to %s</translation>
    </message>
    <message>
        <source>Impression impossible	Le bilan de la journée n'a pas pu être envoyé sur %s</source>
        <translation>Cannot print	The report of the day could not be sent to %s</translation>
    </message>
    <message>
        <source>Tableau, %s : arrivée signalée (joueur %d), à confirmer</source>
        <translation>Board, %s: arrival reported (player %d), to confirm</translation>
    </message>
    <message>
        <source>Tableau, %s : résultat proposé (match %s), à confirmer</source>
        <translation>Board, %s: result proposed (match %s), to confirm</translation>
    </message>
    <message>
        <source>Tableau, %s : envoi refusé (%d, %s)</source>
        <translation>Board, %s: write refused (%d, %s)</translation>
    </message>
    <message>
        <source>Tableau, %s : trop d'envois, refusé (429)</source>
        <translation>Board, %s: too many writes, refused (429)</translation>
    </message>
    <message>
        <source>%02d/%02d/%d</source>
        <translation>%02d/%02d/%d</translation>
    </message>
    <message>
        <source>arrivée signalée %s</source>
        <translation>arrival reported %s</translation>
    </message>
    <message>
        <source>résultat proposé</source>
        <translation>result proposed</translation>
    </message>
    <message>
        <source>résultats proposés en conflit</source>
        <translation>proposed results conflict</translation>
    </message>
    <message>
        <source>%s · %s</source>
        <translation>%s · %s</translation>
    </message>
    <message>
        <source>Publication en attente</source>
        <translation>Publishing waiting</translation>
    </message>
    <message>
        <source>Publié %s</source>
        <translation>Published %s</translation>
    </message>
    <message>
        <source>serveur injoignable</source>
        <translation>server unreachable</translation>
    </message>
    <message>
        <source>clé refusée</source>
        <translation>key refused</translation>
    </message>
    <message>
        <source>certificat refusé : %s</source>
        <translation>certificate refused: %s</translation>
    </message>
    <message>
        <source>refusé par le serveur : %s</source>
        <translation>refused by the server: %s</translation>
    </message>
    <message>
        <source>Modifier les options de Tressil
Options</source>
        <translation>Change the options of Tressil
Options</translation>
    </message>
    <message>
        <source>Pointer l'arrivée du joueur sélectionné
Joueur arrivé</source>
        <translation>Check in the selected player
Player arrived</translation>
    </message>
    <message>
        <source>Effacer la liste des messages
Effacer les messages</source>
        <translation>Clear the list of messages
Clear the messages</translation>
    </message>
    <message>
        <source>Ouvrir la fiche du joueur sélectionné
Fiche joueur</source>
        <translation>Open the sheet of the selected player
Player sheet</translation>
    </message>
    <message>
        <source>Lancer le match sur le court prévu
Lancer sur le court prévu</source>
        <translation>Launch the match on the planned court
Launch on the planned court</translation>
    </message>
    <message>
        <source>Ouvrir la fiche du match sélectionné
Fiche match</source>
        <translation>Open the sheet of the selected match
Match sheet</translation>
    </message>
    <message>
        <source>Envoyer le planning au juge-arbitre en pièce jointe d'un mail
Envoyer par mail</source>
        <translation>Send the planning to the referee as a mail attachment
Send by mail</translation>
    </message>
    <message>
        <source>Envoyer le planning vers un disque amovible
Envoyer vers un disque amovible</source>
        <translation>Send the planning to a removable disk
Send to a removable disk</translation>
    </message>
    <message>
        <source>Envoyer la feuille de pointage par télécopie
Télécopie</source>
        <translation>Send the check-in sheet by fax
Fax</translation>
    </message>
    <message>
        <source>Gérer les post-it
Post-It</source>
        <translation>Manage post-its
Post-it</translation>
    </message>
    <message>
        <source>Importer le planning depuis un disque amovible
Importer depuis un disque amovible</source>
        <translation>Import the planning from a removable disk
Import from a removable disk</translation>
    </message>
    <message>
        <source>Importer le planning depuis un fichier
Importer depuis un fichier</source>
        <translation>Import the planning from a file
Import from a file</translation>
    </message>
    <message>
        <source>Rechercher dans l'aide
Recherche</source>
        <translation>Search the help
Search</translation>
    </message>
    <message>
        <source>Afficher le sommaire de l'aide
Sommaire</source>
        <translation>Show the help contents
Contents</translation>
    </message>
    <message>
        <source>Ouvrir le site web de Tressil
Support sur le Web</source>
        <translation>Open the web site of Tressil
Support on the Web</translation>
    </message>
    <message>
        <source>Enregistrer le planning pour Plandor dans un fichier
Envoyer vers un fichier</source>
        <translation>Save the planning for Plandor in a file
Send to a file</translation>
    </message>
    <message>
        <source>Lancer le match sur un autre court
Lancer sur un autre court</source>
        <translation>Launch the match on another court
Launch on another court</translation>
    </message>
    <message>
        <source>Ouvrir le dernier planning importé
Planning courant</source>
        <translation>Open the planning imported last
Current planning</translation>
    </message>
    <message>
        <source>Importer le planning déposé par Plandor sur cette machine
Importer depuis ma propre machine</source>
        <translation>Import the planning Plandor left on this machine
Import from my own machine</translation>
    </message>
    <message>
        <source>Déposer le planning pour Plandor sur cette machine
Envoyer vers ma propre machine</source>
        <translation>Leave the planning for Plandor on this machine
Send to my own machine</translation>
    </message>
    <message>
        <source>Tressil</source>
        <translation>Tressil</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Vider le planning
Nouveau</source>
        <translation>Empty the planning
New</translation>
    </message>
    <message>
        <source>Ouvrir un planning archivé
Ouvrir un ancien planning</source>
        <translation>Open an archived planning
Open an old planning</translation>
    </message>
    <message>
        <source>Enregistrer le planning
Enregistrer</source>
        <translation>Save the planning
Save</translation>
    </message>
    <message>
        <source>Changer l'imprimante et les options d'impression
Configuration de l'impression</source>
        <translation>Change the printer and the printing options
Print setup</translation>
    </message>
    <message>
        <source>Imprimer la feuille de pointage
Imprimer</source>
        <translation>Print the check-in sheet
Print</translation>
    </message>
    <message>
        <source>Afficher la feuille de pointage telle qu'elle sera imprimée
Aperçu avant impression</source>
        <translation>Show the check-in sheet as it will be printed
Print preview</translation>
    </message>
    <message>
        <source>Annuler la dernière action du bureau
Annuler</source>
        <translation>Undo the desk's last action
Undo</translation>
    </message>
    <message>
        <source>Rétablir l'action annulée
Rétablir</source>
        <translation>Redo the undone action
Redo</translation>
    </message>
    <message>
        <source>Afficher la version et le copyright de Tressil
A propos</source>
        <translation>Show the version and copyright of Tressil
About</translation>
    </message>
    <message>
        <source>Quitter Tressil
Quitter</source>
        <translation>Quit Tressil
Quit</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>Afficher ou masquer la barre d'outils
Barre d'outils</source>
        <translation>Show or hide the toolbar
Toolbar</translation>
    </message>
    <message>
        <source>Afficher ou masquer la barre d'état
Barre d'état</source>
        <translation>Show or hide the status bar
Status bar</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le document.</source>
        <translation>Cannot open the document.</translation>
    </message>
    <message>
        <source>Impossible d'enregistrer le document.</source>
        <translation>Cannot save the document.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Court board</translation>
    </message>
    <message>
        <source>mis à jour à %s</source>
        <translation>updated at %s</translation>
    </message>
    <message>
        <source>Aucun planning ouvert.</source>
        <translation>No planning open.</translation>
    </message>
    <message>
        <source>Sur les courts</source>
        <translation>On the courts</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>En cours depuis %s</source>
        <translation>Playing since %s</translation>
    </message>
    <message>
        <source>Ensuite</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>horaire à venir</source>
        <translation>time to come</translation>
    </message>
    <message>
        <source>pas avant %s</source>
        <translation>not before %s</translation>
    </message>
    <message>
        <source>vers %s</source>
        <translation>about %s</translation>
    </message>
    <message>
        <source>%s min de retard</source>
        <translation>%s min late</translation>
    </message>
    <message>
        <source>appelé %s · %s</source>
        <translation>called %s · %s</translation>
    </message>
    <message>
        <source>appelé %s · %s (%se appel)</source>
        <translation>called %s · %s (call %s)</translation>
    </message>
    <message>
        <source>Aucun court.</source>
        <translation>No court.</translation>
    </message>
    <message>
        <source>à déterminer</source>
        <translation>to be decided</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Aucun résultat pour l'instant.</source>
        <translation>No result yet.</translation>
    </message>
    <message>
        <source>Où je joue ?</source>
        <translation>Where do I play?</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Tapez une partie de votre nom.</source>
        <translation>Type part of your name.</translation>
    </message>
    <message>
        <source>Aucun joueur trouvé.</source>
        <translation>No player found.</translation>
    </message>
    <message>
        <source>… précisez le nom.</source>
        <translation>… give more of the name.</translation>
    </message>
    <message>
        <source>En cours sur %s depuis %s</source>
        <translation>Playing on %s since %s</translation>
    </message>
    <message>
        <source>Horaire à venir</source>
        <translation>Time to come</translation>
    </message>
    <message>
        <source>Pas avant %s</source>
        <translation>Not before %s</translation>
    </message>
    <message>
        <source>Match reporté</source>
        <translation>Match postponed</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Gagné</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Perdu</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Joué</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>%s contre %s</source>
        <translation>%s against %s</translation>
    </message>
    <message>
        <source>Connexion perdue, nouvel essai dans 10 s.</source>
        <translation>Connection lost, trying again in 10 s.</translation>
    </message>
    <message>
        <source>Suivre</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>Ne plus suivre</source>
        <translation>Unfollow</translation>
    </message>
    <message>
        <source>Joueurs suivis</source>
        <translation>Followed players</translation>
    </message>
    <message>
        <source>Activer l'alerte (son et vibration)</source>
        <translation>Turn the alert on (sound and vibration)</translation>
    </message>
    <message>
        <source>Alerte activée : son et vibration à l'appel.</source>
        <translation>Alert on: sound and vibration when called.</translation>
    </message>
    <message>
        <source>Pas de notification sur ce réseau : gardez l'écran allumé.</source>
        <translation>No notifications on this network: keep the screen on.</translation>
    </message>
    <message>
        <source>%s : appelé sur %s</source>
        <translation>%s: called to %s</translation>
    </message>
    <message>
        <source>%s : match lancé sur %s</source>
        <translation>%s: match started on %s</translation>
    </message>
    <message>
        <source>%s : maintenant vers %s, %s</source>
        <translation>%s: now about %s, %s</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>Je suis arrivé</source>
        <translation>I have arrived</translation>
    </message>
    <message>
        <source>— choisissez votre nom —</source>
        <translation>— choose your name —</translation>
    </message>
    <message>
        <source>Code du jour</source>
        <translation>Code of the day</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>arrivée signalée, attendez la confirmation du bureau</source>
        <translation>arrival reported, wait for the desk to confirm it</translation>
    </message>
    <message>
        <source>arrivée confirmée par le bureau</source>
        <translation>arrival confirmed by the desk</translation>
    </message>
    <message>
        <source>passez au bureau</source>
        <translation>please come to the desk</translation>
    </message>
    <message>
        <source>code erroné</source>
        <translation>wrong code</translation>
    </message>
    <message>
        <source>trop d'essais : réessayez dans 10 minutes</source>
        <translation>too many tries: try again in 10 minutes</translation>
    </message>
    <message>
        <source>le bureau ne prend pas ces envois pour l'instant</source>
        <translation>the desk does not take these for now</translation>
    </message>
    <message>
        <source>le tableau a changé : il est rechargé, vérifiez et envoyez à nouveau</source>
        <translation>the board changed: it was reloaded, check and send again</translation>
    </message>
    <message>
        <source>Notre score</source>
        <translation>Our score</translation>
    </message>
    <message>
        <source>Vainqueur</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>Score (par ex. 6/4 6/4)</source>
        <translation>Score (e.g. 6/4 6/4)</translation>
    </message>
    <message>
        <source>résultat proposé, attendez la confirmation du bureau</source>
        <translation>result proposed, wait for the desk to confirm it</translation>
    </message>
    <message>
        <source>un autre résultat attend déjà le bureau</source>
        <translation>another result already waits at the desk</translation>
    </message>
    <message>
        <source>refusé : %s</source>
        <translation>refused: %s</translation>
    </message>
    <message>
        <source>pas de réponse du bureau, réessayez</source>
        <translation>no answer from the desk, try again</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Mois précédent</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
</context>
<context>
    <name>CBoardCommand</name>
    <message>
        <source>Le tableau des courts n'a pas démarré :</source>
        <translation>The court board did not start:</translation>
    </message>
</context>
<context>
    <name>CBoardPoster</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Court board</translation>
    </message>
    <message>
        <source>Qui joue où, et quand : sur votre téléphone</source>
        <translation>Who plays where, and when: on your phone</translation>
    </message>
    <message>
        <source>Sur le Wi-Fi du club, scannez le code ou tapez l'adresse.</source>
        <translation>On the club's Wi-Fi, scan the code or type the address.</translation>
    </message>
    <message>
        <source>Code du jour : %1</source>
        <translation>Code of the day: %1</translation>
    </message>
    <message>
        <source>Arrivé ? Scannez le code, choisissez votre nom et tapez le code du jour.</source>
        <translation>Arrived? Scan the code, pick your name and type the code of the day.</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>Manque de ressources.</source>
        <translation>Out of resources.</translation>
    </message>
    <message>
        <source>Fichier non trouvé.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>Chemin non trouvé.</source>
        <translation>Path not found.</translation>
    </message>
    <message>
        <source>Accès au fichier refusé.</source>
        <translation>Access to the file denied.</translation>
    </message>
    <message>
        <source>Manque de mémoire.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>EXE invalide.</source>
        <translation>Invalid program.</translation>
    </message>
    <message>
        <source>Violation de partage.</source>
        <translation>Sharing violation.</translation>
    </message>
    <message>
        <source>Association au fichier invalide.</source>
        <translation>Invalid file association.</translation>
    </message>
    <message>
        <source>La transaction DDE est trop longue.</source>
        <translation>The DDE transaction timed out.</translation>
    </message>
    <message>
        <source>La transaction DDE a échouée.</source>
        <translation>The DDE transaction failed.</translation>
    </message>
    <message>
        <source>Erreur dans la transaction DDE.</source>
        <translation>Error in the DDE transaction.</translation>
    </message>
    <message>
        <source>Pas d'application associée à l'extension.</source>
        <translation>No application is associated with the extension.</translation>
    </message>
    <message>
        <source>Bibliothèque DDE non trouvée.</source>
        <translation>DDE library not found.</translation>
    </message>
    <message>
        <source>Erreur inconnue (%d).</source>
        <translation>Unknown error (%d).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Appeler sur le court</source>
        <translation>Call to court</translation>
    </message>
    <message>
        <source>Court :</source>
        <translation>Court:</translation>
    </message>
    <message>
        <source>Enregistrer le bilan en PDF</source>
        <translation>Save the report as PDF</translation>
    </message>
    <message>
        <source>Fichiers PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tressil::CAboutDlg</name>
    <message>
        <source>Tressil - la table du juge-arbitre</source>
        <translation>Tressil - the referee's desk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 les auteurs de Tressil</source>
        <translation>Copyright (C) 2026 the Tressil authors</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>L'aide est rédigée en français.</source>
        <translation>The help is written in French.</translation>
    </message>
</context>
<context>
    <name>tressil::CAspectPage</name>
    <message>
        <source>Aspect</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Largeur des matches </source>
        <translation>Width of the matches </translation>
    </message>
    <message>
        <source>Texte seulement</source>
        <translation>Text only</translation>
    </message>
    <message>
        <source>Graphique avec icône et texte</source>
        <translation>Graphic with icon and text</translation>
    </message>
    <message>
        <source>Petites icônes 16x16</source>
        <translation>Small icons 16x16</translation>
    </message>
    <message>
        <source>Grandes icônes 32x32</source>
        <translation>Large icons 32x32</translation>
    </message>
    <message>
        <source>Boutons de commande</source>
        <translation>Command buttons</translation>
    </message>
    <message>
        <source>Barre d'outils</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>L'aspect des boutons, de la barre d'outils et du planning</source>
        <translation>The look of the buttons, the toolbar and the planning</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
</context>
<context>
    <name>tressil::CBoardCommand</name>
    <message>
        <source>Publication du tableau des courts :</source>
        <translation>Publishing the court board:</translation>
    </message>
    <message>
        <source>Le tableau des courts n'a pas démarré :</source>
        <translation>The court board did not start:</translation>
    </message>
    <message>
        <source>Le code du jour n'a pas pu être gardé à côté du jour :</source>
        <translation>The code of the day could not be kept beside the day:</translation>
    </message>
</context>
<context>
    <name>tressil::CBoardOptionsBox</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Court board</translation>
    </message>
    <message>
        <source>Tableau des courts sur le réseau</source>
        <translation>Court board on the network</translation>
    </message>
    <message>
        <source>Publier sur un serveur</source>
        <translation>Publish to a server</translation>
    </message>
    <message>
        <source>Les joueurs peuvent signaler leur arrivée</source>
        <translation>Players may report their arrival</translation>
    </message>
    <message>
        <source>Les joueurs peuvent signaler leur résultat</source>
        <translation>Players may report their result</translation>
    </message>
    <message>
        <source>Confirmer seules les arrivées des joueurs qui ne doivent rien</source>
        <translation>Confirm by itself the arrival of players who owe nothing</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Clé de publication</source>
        <translation>Publishing key</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Clé</source>
        <translation>Key</translation>
    </message>
</context>
<context>
    <name>tressil::CCouleurPage</name>
    <message>
        <source>Couleurs</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Joueur arrivé</source>
        <translation>Player arrived</translation>
    </message>
    <message>
        <source>Matches en attente</source>
        <translation>Waiting matches</translation>
    </message>
    <message>
        <source>Matches en cours</source>
        <translation>Matches in progress</translation>
    </message>
    <message>
        <source>Matches terminés</source>
        <translation>Finished matches</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>A lancer</source>
        <translation>To launch</translation>
    </message>
    <message>
        <source>Les couleurs du planning</source>
        <translation>The colours of the planning</translation>
    </message>
</context>
<context>
    <name>tressil::CDayReportDlg</name>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Aperçu</source>
        <translation>Preview</translation>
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
        <translation>Expected times</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Repos d'un joueur entre deux matchs</source>
        <translation>A player's rest between two matches</translation>
    </message>
    <message>
        <source>Durée d'un match par format, tant que la journée n'en a pas assez joué</source>
        <translation>Length of a match by format, until the day has played enough of them</translation>
    </message>
    <message>
        <source>Durée du format %1 en minutes</source>
        <translation>Length of format %1 in minutes</translation>
    </message>
</context>
<context>
    <name>tressil::CHelpWindow</name>
    <message>
        <source>Aide de </source>
        <translation>Help for </translation>
    </message>
    <message>
        <source>L'aide n'est pas installée.</source>
        <translation>The help is not installed.</translation>
    </message>
    <message>
        <source>Sommaire</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Rechercher le mot clé :</source>
        <translation>Search for the keyword:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>L'aide est rédigée en français.</source>
        <translation>The help is written in French.</translation>
    </message>
</context>
<context>
    <name>tressil::CJoueurPage</name>
    <message>
        <source>Assimilé</source>
        <translation>Assimilated</translation>
    </message>
    <message>
        <source>Etranger</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>Certificat</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Accès à l'espace licencié</source>
        <translation>Licensee area</translation>
    </message>
    <message>
        <source>Clt Simple</source>
        <translation>Singles rank</translation>
    </message>
    <message>
        <source>Clt Double</source>
        <translation>Doubles rank</translation>
    </message>
    <message>
        <source>Solde en chèque</source>
        <translation>Balance paid by cheque</translation>
    </message>
    <message>
        <source>Solde en espèces</source>
        <translation>Balance paid in cash</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Adresse, suite</source>
        <translation>Address, continued</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone 1</source>
        <translation>Telephone 1</translation>
    </message>
    <message>
        <source>Téléphone 2</source>
        <translation>Telephone 2</translation>
    </message>
    <message>
        <source>Mél</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Date nais</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Chèque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Espèces</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Téléphones</source>
        <translation>Phones</translation>
    </message>
</context>
<context>
    <name>tressil::CMainFrame</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Autres boutons : %1</source>
        <translation>More buttons: %1</translation>
    </message>
    <message>
        <source>À confirmer</source>
        <translation>To confirm</translation>
    </message>
    <message>
        <source>À confirmer : %1</source>
        <translation>To confirm: %1</translation>
    </message>
    <message>
        <source>&amp;Planning</source>
        <translation>&amp;Planning</translation>
    </message>
    <message>
        <source>Importer depuis</source>
        <translation>Import from</translation>
    </message>
    <message>
        <source>&amp;Disque amovible ...	Ctrl+D</source>
        <translation>Removable &amp;disk ...	Ctrl+D</translation>
    </message>
    <message>
        <source>Un fichier ...</source>
        <translation>A file ...</translation>
    </message>
    <message>
        <source>&amp;Ma propre machine	Ctrl+F6</source>
        <translation>&amp;My own machine	Ctrl+F6</translation>
    </message>
    <message>
        <source>&amp;Envoyer vers</source>
        <translation>&amp;Send to</translation>
    </message>
    <message>
        <source>Disque &amp;amovible ...</source>
        <translation>Removable &amp;disk ...</translation>
    </message>
    <message>
        <source>&amp;Destinataire (pièce jointe) ...</source>
        <translation>&amp;Recipient (attachment) ...</translation>
    </message>
    <message>
        <source>&amp;Télécopie ...</source>
        <translation>&amp;Fax ...</translation>
    </message>
    <message>
        <source>Un &amp;fichier ...</source>
        <translation>A &amp;file ...</translation>
    </message>
    <message>
        <source>&amp;Ma propre machine	Ctrl+F7</source>
        <translation>&amp;My own machine	Ctrl+F7</translation>
    </message>
    <message>
        <source>&amp;Ouvrir un ancien...</source>
        <translation>&amp;Open an old one...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer	Ctrl+E</source>
        <translation>&amp;Save	Ctrl+E</translation>
    </message>
    <message>
        <source>Im&amp;pression ...	Ctrl+P</source>
        <translation>&amp;Print ...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Aperçu avant impression</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Configuration de l'impression ...</source>
        <translation>Print &amp;setup ...</translation>
    </message>
    <message>
        <source>Affiche du tableau des courts ...</source>
        <translation>Court board poster ...</translation>
    </message>
    <message>
        <source>Bilan de la journée</source>
        <translation>Report of the day</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Match</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Joueur arrivé</source>
        <translation>Player &amp;arrived</translation>
    </message>
    <message>
        <source>&amp;Fiche joueur ...	Ctrl+J</source>
        <translation>Player &amp;sheet ...	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Lancer le match</source>
        <translation>&amp;Launch the match</translation>
    </message>
    <message>
        <source>&amp;Court prévu</source>
        <translation>&amp;Planned court</translation>
    </message>
    <message>
        <source>&amp;Autre court ...</source>
        <translation>&amp;Other court ...</translation>
    </message>
    <message>
        <source>Appeler sur le &amp;court ...	Ctrl+K</source>
        <translation>&amp;Call to court ...	Ctrl+K</translation>
    </message>
    <message>
        <source>Fiche &amp;match ...	Ctrl+M</source>
        <translation>&amp;Match sheet ...	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Barre d'outils</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Barre d'é&amp;tat</source>
        <translation>&amp;Status bar</translation>
    </message>
    <message>
        <source>&amp;Effacer les messages</source>
        <translation>&amp;Clear the messages</translation>
    </message>
    <message>
        <source>&amp;Post-It ...</source>
        <translation>&amp;Post-it ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Options ...</translation>
    </message>
    <message>
        <source>Tableau des courts</source>
        <translation>Court board</translation>
    </message>
    <message>
        <source>Planning courant</source>
        <translation>Current planning</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Recherche</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Support sur le &amp;Web</source>
        <translation>Support on the &amp;Web</translation>
    </message>
    <message>
        <source>&amp;A propos de Tressil...</source>
        <translation>&amp;About Tressil...</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Barre d'outils</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Courts libres  </source>
        <translation>Free courts  </translation>
    </message>
    <message>
        <source>Courts libres</source>
        <translation>Free courts</translation>
    </message>
    <message>
        <source>Fédération</source>
        <translation>Federation</translation>
    </message>
    <message>
        <source>&amp;Annuler : %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Rétablir : %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
</context>
<context>
    <name>tressil::CMatchDlg</name>
    <message>
        <source>Fiche match</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Court prévu</source>
        <translation>Planned court</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Reporté</source>
        <translation>Postponed</translation>
    </message>
    <message>
        <source>Lancé à</source>
        <translation>Launched at</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Match reporté</source>
        <translation>Match postponed</translation>
    </message>
    <message>
        <source>Joueur 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Joueur 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Retired</translation>
    </message>
    <message>
        <source>Vainqueur défaillant</source>
        <translation>Winner defaulted</translation>
    </message>
    <message>
        <source>Match terminé à</source>
        <translation>Match ended at</translation>
    </message>
    <message>
        <source>Prochain match :</source>
        <translation>Next match:</translation>
    </message>
    <message>
        <source>Pas de prochain match pour le vainqueur</source>
        <translation>No next match for the winner</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fiche du joueur 1</source>
        <translation>Player 1's sheet</translation>
    </message>
    <message>
        <source>Fiche du joueur 2</source>
        <translation>Player 2's sheet</translation>
    </message>
    <message>
        <source>Fiche ...</source>
        <translation>Sheet ...</translation>
    </message>
    <message>
        <source>Arrivée du joueur 1</source>
        <translation>Player 1 arrived</translation>
    </message>
    <message>
        <source>Arrivée du joueur 2</source>
        <translation>Player 2 arrived</translation>
    </message>
    <message>
        <source>Vainqueur : joueur 1</source>
        <translation>Winner: player 1</translation>
    </message>
    <message>
        <source>Vainqueur : joueur 2</source>
        <translation>Winner: player 2</translation>
    </message>
    <message>
        <source>Joueur 1 entrant</source>
        <translation>Player 1 entering the draw</translation>
    </message>
    <message>
        <source>Joueur 2 entrant</source>
        <translation>Player 2 entering the draw</translation>
    </message>
    <message>
        <source>Joueur 1 non prévenu</source>
        <translation>Player 1 not notified</translation>
    </message>
    <message>
        <source>Joueur 2 non prévenu</source>
        <translation>Player 2 not notified</translation>
    </message>
    <message>
        <source>Arrivé :</source>
        <translation>Arrived:</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>inscription(s)</source>
        <translation>entry(ies)</translation>
    </message>
    <message>
        <source>Vainqueur</source>
        <translation>Winner</translation>
    </message>
</context>
<context>
    <name>tressil::CMessageriePage</name>
    <message>
        <source>Messagerie</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Informations sur le serveur de messagerie</source>
        <translation>Mail server information</translation>
    </message>
    <message>
        <source>Courrier sortant (SMTP)</source>
        <translation>Outgoing mail (SMTP)</translation>
    </message>
    <message>
        <source>par exemple smtp.orange.fr ou smtp.monclub.fr:587</source>
        <translation>for example smtp.orange.fr or smtp.myclub.fr:587</translation>
    </message>
    <message>
        <source>Adresses mail</source>
        <translation>Mail addresses</translation>
    </message>
    <message>
        <source>Expéditeur (moi même)</source>
        <translation>Sender (myself)</translation>
    </message>
    <message>
        <source>Destinataire (le juge-arbitre)</source>
        <translation>Recipient (the referee)</translation>
    </message>
    <message>
        <source>Le serveur et les adresses de l'envoi du planning par mail</source>
        <translation>The server and the addresses used to mail the planning</translation>
    </message>
</context>
<context>
    <name>tressil::CMessagesBar</name>
    <message>
        <source>Gravité du dernier message</source>
        <translation>Severity of the last message</translation>
    </message>
</context>
<context>
    <name>tressil::CNotificationDlg</name>
    <message>
        <source>Cliquer ici pour fermer</source>
        <translation>Click here to close</translation>
    </message>
</context>
<context>
    <name>tressil::COpenOldDlg</name>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Pas de planning à cette date là</source>
        <translation>No planning on that date</translation>
    </message>
    <message>
        <source>Ouvrir un ancien</source>
        <translation>Open an old one</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Nom du club et du tournoi</source>
        <translation>Club and tournament name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>tressil::CParametrePage</name>
    <message>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Recharger le dernier planning au démarrage</source>
        <translation>Reload the last planning at start-up</translation>
    </message>
    <message>
        <source>Notification d'erreur</source>
        <translation>Error notification</translation>
    </message>
    <message>
        <source>Lire les appels sur le court à voix haute</source>
        <translation>Read calls to court aloud</translation>
    </message>
    <message>
        <source>&amp;Parcourir ...</source>
        <translation>&amp;Browse ...</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Son de la notification d'erreur</source>
        <translation>Error notification sound</translation>
    </message>
    <message>
        <source>Vérification automatique toutes les</source>
        <translation>Automatic check every</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>Sauvegarde automatique toutes les</source>
        <translation>Automatic save every</translation>
    </message>
    <message>
        <source>Les vérifications, la sauvegarde automatique et le son d'erreur</source>
        <translation>The checks, the automatic save and the error sound</translation>
    </message>
</context>
<context>
    <name>tressil::CPostItDlg</name>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Une seule fois</source>
        <translation>Once only</translation>
    </message>
    <message>
        <source>Tous les jours</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Post-It</source>
        <translation>Post-it</translation>
    </message>
    <message>
        <source>Heure d'affichage</source>
        <translation>Display time</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Les Post-it programmés</source>
        <translation>Scheduled post-its</translation>
    </message>
    <message>
        <source>Nouveau Post-it</source>
        <translation>New post-it</translation>
    </message>
</context>
<context>
    <name>tressil::CProposalsDlg</name>
    <message>
        <source>%1  arrivée signalée : %2</source>
        <translation>%1  arrival reported: %2</translation>
    </message>
    <message>
        <source>— passez au bureau</source>
        <translation>— see the desk</translation>
    </message>
    <message>
        <source>%1  résultat proposé : %2 contre %3, vainqueur %4, %5</source>
        <translation>%1  result proposed: %2 against %3, winner %4, %5</translation>
    </message>
    <message>
        <source>— conflit : corrigez sur la feuille de match</source>
        <translation>— conflict: correct it on the match sheet</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>À confirmer</source>
        <translation>To confirm</translation>
    </message>
    <message>
        <source>Changer le code</source>
        <translation>Change the code</translation>
    </message>
    <message>
        <source>Code du jour : %1</source>
        <translation>Code of the day: %1</translation>
    </message>
</context>
<context>
    <name>tressil::CSendMailDlg</name>
    <message>
        <source>&amp;Envoyer</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Envoyer vers un destinataire</source>
        <translation>Send to a recipient</translation>
    </message>
    <message>
        <source>Adresse mail du Juge-Arbitre</source>
        <translation>E-mail address of the referee</translation>
    </message>
</context>
<context>
    <name>tressil::CTransferDlg</name>
    <message>
        <source>&amp;Transfert</source>
        <translation>&amp;Transfer</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Disque amovible</source>
        <translation>Removable disk</translation>
    </message>
</context>
<context>
    <name>tressil::CTressilApp</name>
    <message>
        <source>Démonstration de nuit : journée montrée comme à %1, sur l'horloge de la démonstration</source>
        <translation>Night demo: the day is shown as at %1, on the demo's own clock</translation>
    </message>
</context>
<context>
    <name>tressil::CTressilView</name>
    <message>
        <source>à désigner</source>
        <translation>to be decided</translation>
    </message>
    <message>
        <source>%1, %2, %3 : %4 contre %5</source>
        <translation>%1, %2, %3: %4 against %5</translation>
    </message>
    <message>
        <source> ; joueur choisi : %1</source>
        <translation>; player chosen: %1</translation>
    </message>
    <message>
        <source>reporté</source>
        <translation>postponed</translation>
    </message>
    <message>
        <source>terminé, vainqueur %1, %2</source>
        <translation>over, winner %1, %2</translation>
    </message>
    <message>
        <source>terminé, %1</source>
        <translation>over, %1</translation>
    </message>
    <message>
        <source>en cours depuis %1</source>
        <translation>in progress since %1</translation>
    </message>
    <message>
        <source>en attente</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>prévu</source>
        <translation>planned</translation>
    </message>
    <message>
        <source>%1 arrivé à %2</source>
        <translation>%1 arrived at %2</translation>
    </message>
    <message>
        <source>&amp;Joueur arrivé</source>
        <translation>Player &amp;arrived</translation>
    </message>
    <message>
        <source>&amp;Fiche joueur ...	Ctrl+J</source>
        <translation>Player &amp;sheet ...	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Lancer le match</source>
        <translation>&amp;Launch the match</translation>
    </message>
    <message>
        <source>&amp;Autre court ...</source>
        <translation>&amp;Other court ...</translation>
    </message>
    <message>
        <source>Appeler sur le &amp;court ...	Ctrl+K</source>
        <translation>&amp;Call to court ...	Ctrl+K</translation>
    </message>
    <message>
        <source>Fiche &amp;match ...	Ctrl+M</source>
        <translation>&amp;Match sheet ...	Ctrl+M</translation>
    </message>
</context>
</TS>
