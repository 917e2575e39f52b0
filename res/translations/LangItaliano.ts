<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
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
Programma vuoto
Tressil
File Tressil (*.tsl)
.tsl
Tressil.Document
Documento Tressil</translation>
    </message>
    <message>
        <source>Licence erronée</source>
        <translation>Numero di tessera errato</translation>
    </message>
    <message>
        <source>A propos de</source>
        <translation>Informazioni su</translation>
    </message>
    <message>
        <source>Fermer la boîte de dialogue</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>Sélectionner le disque contenant le planning venant de Plandor</source>
        <translation>Seleziona il disco che contiene il programma proveniente da Plandor</translation>
    </message>
    <message>
        <source>Pas de planning dans l'unité de stockage</source>
        <translation>Nessun programma in questa unità di memoria</translation>
    </message>
    <message>
        <source>Planning correctement importé</source>
        <translation>Programma importato correttamente</translation>
    </message>
    <message>
        <source>Le planning du %s existe déjà en archive
Voulez-vous malgré tout l'importer</source>
        <translation>Il programma del %s è già in archivio
Vuoi importarlo comunque?</translation>
    </message>
    <message>
        <source>Enregistrer les modifications apportées à</source>
        <translation>Salvare le modifiche al</translation>
    </message>
    <message>
        <source>Juge Arbitre</source>
        <translation>Giudice arbitro</translation>
    </message>
    <message>
        <source>Connexion au serveur de courrier</source>
        <translation>Connessione al server di posta</translation>
    </message>
    <message>
        <source>La pièce jointe n'est pas accessible</source>
        <translation>L'allegato non è accessibile</translation>
    </message>
    <message>
        <source>Connexion au serveur de courrier impossible</source>
        <translation>Impossibile connettersi al server di posta</translation>
    </message>
    <message>
        <source>Connexion refusée</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <source>Envoi du message ...</source>
        <translation>Invio del messaggio ...</translation>
    </message>
    <message>
        <source>Le planning a été correctement envoyé en pièce jointe à</source>
        <translation>Il programma è stato inviato correttamente in allegato a</translation>
    </message>
    <message>
        <source>Adresse du destinataire &lt;%s&gt; ou de l'expéditeur &lt;%s&gt; erronée</source>
        <translation>Indirizzo del destinatario &lt;%s&gt; o del mittente &lt;%s&gt; errato</translation>
    </message>
    <message>
        <source>Deconnexion ...</source>
        <translation>Disconnessione ...</translation>
    </message>
    <message>
        <source>Importer un nouveau planning</source>
        <translation>Importa un nuovo programma</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Le fichier ne provient pas de Plandor</source>
        <translation>Il file non proviene da Plandor</translation>
    </message>
    <message>
        <source>Les paramètres de messagerie ne sont pas tous définis</source>
        <translation>Le impostazioni di posta non sono tutte definite</translation>
    </message>
    <message>
        <source>Options de Tressil</source>
        <translation>Opzioni di Tressil</translation>
    </message>
    <message>
        <source>La pièce jointe ne peut pas être créée</source>
        <translation>Impossibile creare l'allegato</translation>
    </message>
    <message>
        <source>Envoyer le planning</source>
        <translation>Invia il programma</translation>
    </message>
    <message>
        <source>Sélectionner le disque où vous souhaitez stocker le planning pour Plandor</source>
        <translation>Seleziona il disco su cui salvare il programma per Plandor</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible impossible	L'unité %s n'est pas accessible</source>
        <translation>Trasferimento su disco rimovibile impossibile	L'unità %s non è accessibile</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible correctement effectué</source>
        <translation>Trasferimento su disco rimovibile riuscito</translation>
    </message>
    <message>
        <source>Transfert sur un disque amovible impossible	Disque plein ou protégé en écriture</source>
        <translation>Trasferimento su disco rimovibile impossibile	Disco pieno o protetto da scrittura</translation>
    </message>
    <message>
        <source>Transfert vers le fichier temporaire correctement effectué</source>
        <translation>Trasferimento nel file temporaneo riuscito</translation>
    </message>
    <message>
        <source>Transfert vers le fichier temporaire impossible</source>
        <translation>Trasferimento nel file temporaneo impossibile</translation>
    </message>
    <message>
        <source>-- aucun --</source>
        <translation>-- nessuno --</translation>
    </message>
    <message>
        <source>Epreuve: %s   Tableau: %s   Format: %c</source>
        <translation>Gara: %s   Tabellone: %s   Formula: %c</translation>
    </message>
    <message>
        <source>( Match prévu: %s )</source>
        <translation>( Incontro previsto: %s )</translation>
    </message>
    <message>
        <source>( Match lancé: %s )</source>
        <translation>( Incontro iniziato: %s )</translation>
    </message>
    <message>
        <source>( Match terminé: %s )</source>
        <translation>( Incontro terminato: %s )</translation>
    </message>
    <message>
        <source>%s - Tél: %s ou %s - Solde: %3.2f - CM: %s - Lic: %s - Clt: %s - Club: %s</source>
        <translation>%s - Tel: %s o %s - Saldo: %3.2f - CM: %s - Tess: %s - Class: %s - Circolo: %s</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>RETARD d'un joueur	%s  convocation pour %s</source>
        <translation>RITARDO di un giocatore	%s  convocato per le %s</translation>
    </message>
    <message>
        <source>Le match de %s		%s - %s peut être lancé</source>
        <translation>L'incontro delle %s		%s - %s può iniziare</translation>
    </message>
    <message>
        <source>Des matches se chevauchant ou sans court, ont été déplacés</source>
        <translation>Alcuni incontri sovrapposti o senza campo sono stati spostati</translation>
    </message>
    <message>
        <source>&amp;Court prévu</source>
        <translation>&amp;Campo previsto</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>EQUIPE</source>
        <translation>SQUADRA</translation>
    </message>
    <message>
        <source>HOMME</source>
        <translation>UOMO</translation>
    </message>
    <message>
        <source>DAME</source>
        <translation>DONNA</translation>
    </message>
    <message>
        <source>Fiche joueur</source>
        <translation>Scheda giocatore</translation>
    </message>
    <message>
        <source>Choisissez le tournoi et la date du planning voulu. Les plannings disponibles sont en gras.</source>
        <translation>Scegli il torneo e la data del programma. I programmi disponibili sono in grassetto.</translation>
    </message>
    <message>
        <source>Ouvrir un ancien planning</source>
        <translation>Apri un programma precedente</translation>
    </message>
    <message>
        <source>Appliquer la sélection. Ouvrir le planning</source>
        <translation>Applica la scelta. Apri il programma</translation>
    </message>
    <message>
        <source>Fermer la boîte de dialogue</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>Vérifier l'adresse email du juge-arbitre puis envoyer le message</source>
        <translation>Controlla l'indirizzo e-mail del Giudice arbitro, poi invia il messaggio</translation>
    </message>
    <message>
        <source>Envoi du planning par mail</source>
        <translation>Invio del programma per e-mail</translation>
    </message>
    <message>
        <source>/Dimanche/Lundi/Mardi/Mercredi/Jeudi/Vendredi/Samedi/</source>
        <translation>/Domenica/Lunedì/Martedì/Mercoledì/Giovedì/Venerdì/Sabato/</translation>
    </message>
    <message>
        <source>Non prévenu</source>
        <translation>Non avvisato</translation>
    </message>
    <message>
        <source>Convocation répondeur</source>
        <translation>Messaggio in segreteria</translation>
    </message>
    <message>
        <source>Ce soir</source>
        <translation>Stasera</translation>
    </message>
    <message>
        <source>Ouvrir la fiche de</source>
        <translation>Apri la scheda di</translation>
    </message>
    <message>
        <source>Saisir le résultat du match, l'heure de fin et l'avis au vainqueur pour son prochain match</source>
        <translation>Inserisci il risultato dell'incontro, l'ora di fine e l'avviso al vincitore per il suo prossimo incontro</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Valider les modifications</source>
        <translation>Conferma le modifiche</translation>
    </message>
    <message>
        <source>Annuler les modifications</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Date invalide (format correct JJ/MM/AAAA ou AAAA)</source>
        <translation>Data non valida (formato corretto GG/MM/AAAA o AAAA)</translation>
    </message>
    <message>
        <source>La valeur doit être comprise entre %d et %d</source>
        <translation>Il valore deve essere compreso tra %d e %d</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le lien:</source>
        <translation>Impossibile aprire il collegamento:</translation>
    </message>
    <message>
        <source>Valider les modifications</source>
        <translation>Conferma le modifiche</translation>
    </message>
    <message>
        <source>Annuler les modifications</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Appliquer les modifications</source>
        <translation>Applica le modifiche</translation>
    </message>
    <message>
        <source>Transfert par disque amovible</source>
        <translation>Trasferimento con disco rimovibile</translation>
    </message>
    <message>
        <source>Recherche en cours ...</source>
        <translation>Ricerca in corso ...</translation>
    </message>
    <message>
        <source>Planning du</source>
        <translation>Programma del</translation>
    </message>
    <message>
        <source>Valeurs par défaut de toutes les couleurs</source>
        <translation>Valori predefiniti di tutti i colori</translation>
    </message>
    <message>
        <source>Valeurs par défaut de tous les paramètres</source>
        <translation>Valori predefiniti di tutte le impostazioni</translation>
    </message>
    <message>
        <source>Rechercher un fichier son (*.wav)</source>
        <translation>Cerca un file audio (*.wav)</translation>
    </message>
    <message>
        <source>Jouer le son</source>
        <translation>Ascolta il suono</translation>
    </message>
    <message>
        <source>Sons</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Le changement d'aspect prendra effet quand vous redémarrerez</source>
        <translation>Il nuovo aspetto avrà effetto al prossimo avvio di</translation>
    </message>
    <message>
        <source>Noter un rappel et l'heure à laquelle il doit s'afficher</source>
        <translation>Scrivi un promemoria e l'ora in cui deve comparire</translation>
    </message>
    <message>
        <source>Gérer les post-it</source>
        <translation>Gestisci i post-it</translation>
    </message>
    <message>
        <source>Supprimer un post-it</source>
        <translation>Elimina un post-it</translation>
    </message>
    <message>
        <source>Ajouter un post-it</source>
        <translation>Aggiungi un post-it</translation>
    </message>
    <message>
        <source>--- liste vide ---</source>
        <translation>--- elenco vuoto ---</translation>
    </message>
    <message>
        <source>&amp;Ajouter</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Feuille de pointage</source>
        <translation>Foglio presenze</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>espèces</source>
        <translation>contanti</translation>
    </message>
    <message>
        <source>certificat</source>
        <translation>certificato</translation>
    </message>
    <message>
        <source>chèque</source>
        <translation>assegno</translation>
    </message>
    <message>
        <source>arrivée</source>
        <translation>arrivo</translation>
    </message>
    <message>
        <source>MATCH REPORTE</source>
        <translation>INCONTRO RINVIATO</translation>
    </message>
    <message>
        <source>[%s] Prévenu</source>
        <translation>[%s] Avvisato</translation>
    </message>
    <message>
        <source>V=victoire D=défaite</source>
        <translation>V=vittoria S=sconfitta</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Joueur A</source>
        <translation>Giocatore A</translation>
    </message>
    <message>
        <source>Joueur B</source>
        <translation>Giocatore B</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Match suivant</source>
        <translation>Incontro successivo</translation>
    </message>
    <message>
        <source>Club inconnu</source>
        <translation>Circolo sconosciuto</translation>
    </message>
    <message>
        <source>Tournoi inconnu</source>
        <translation>Torneo sconosciuto</translation>
    </message>
    <message>
        <source>du</source>
        <translation>del</translation>
    </message>
    <message>
        <source>REPORTE</source>
        <translation>RINVIATO</translation>
    </message>
    <message>
        <source>Arrivé : %s</source>
        <translation>Arrivo: %s</translation>
    </message>
    <message>
        <source>%s - lancé à %s</source>
        <translation>%s - inizio %s</translation>
    </message>
    <message>
        <source>%s - Cat: %s - Format %c</source>
        <translation>%s - Cat: %s - Formula %c</translation>
    </message>
    <message>
        <source>https://tressil.org</source>
        <translation>https://tressil.org</translation>
    </message>
    <message>
        <source>Le post-it n'a pas été ajouté. Voulez-vous réellement fermer</source>
        <translation>Il post-it non è stato aggiunto. Vuoi davvero chiudere?</translation>
    </message>
    <message>
        <source>%s - terminé à %s</source>
        <translation>%s - terminato alle %s</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Importation impossible	Le fichier %s n'est pas un planning lisible</source>
        <translation>Importazione impossibile	Il file %s non è un programma leggibile</translation>
    </message>
    <message>
        <source>Feuille de pointage remise à la file d'impression %s</source>
        <translation>Foglio presenze inviato alla coda di stampa %s</translation>
    </message>
    <message>
        <source>Impression impossible	L'imprimante %s n'a pas imprimé la feuille de pointage</source>
        <translation>Stampa impossibile	La stampante %s non ha stampato il foglio presenze</translation>
    </message>
    <message>
        <source>Impression impossible	Les pages demandées ne sont pas dans la feuille de pointage</source>
        <translation>Stampa impossibile	Le pagine richieste non sono nel foglio presenze</translation>
    </message>
    <message>
        <source>Fichier des post-it illisible	Le fichier %s est gardé tel quel jusqu'à ce que la liste soit enregistrée depuis la fenêtre Post-It</source>
        <translation>File dei post-it illeggibile	Il file %s resta com'è finché l'elenco non viene salvato dalla finestra Post-it</translation>
    </message>
    <message>
        <source>Le prochain match de %s		%s - %s est déjà commencé : il n'a pas été modifié</source>
        <translation>Il prossimo incontro di %s		%s - %s è già iniziato: non è stato modificato</translation>
    </message>
    <message>
        <source>Tressil ne s'est pas fermé normalement : le planning du %s a des modifications non enregistrées (la dernière le %s).
Voulez-vous les reprendre ?

Non : elles sont gardées à part dans le fichier %s.</source>
        <translation>Tressil non è stato chiuso normalmente: il programma del %s ha modifiche non salvate (l'ultima il %s).
Vuoi ripristinarle?

No: vengono conservate a parte nel file %s.</translation>
    </message>
    <message>
        <source>Enregistrement automatique impossible	Le planning n'a pas pu être écrit dans %s (%s) ; il est retenté à chaque enregistrement</source>
        <translation>Salvataggio automatico impossibile	Il programma non è stato scritto in %s (%s); viene ritentato a ogni salvataggio</translation>
    </message>
    <message>
        <source>Copie de secours impossible	Les modifications ne sont pas gardées dans %s (%s) ; enregistrez le planning dès que possible</source>
        <translation>Copia di sicurezza impossibile	Le modifiche non sono conservate in %s (%s); salvare il programma appena possibile</translation>
    </message>
    <message>
        <source>Planning enregistré	L'enregistrement dans %s fonctionne de nouveau</source>
        <translation>Programma salvato	Il salvataggio in %s funziona di nuovo</translation>
    </message>
    <message>
        <source>Le planning du %s a été modifié hors de cette table (par tressil-cli ou une autre table) depuis qu'elle l'a lu ou enregistré.
Voulez-vous le remplacer par le planning de cette table ?

Non : le planning de cette table est gardé à part dans le fichier %s et le planning modifié est rouvert.
Annuler : rien n'est enregistré.</source>
        <translation>Il programma del %s è stato modificato fuori da questo banco (da tressil-cli o da un altro banco) da quando questo banco lo ha letto o salvato.
Vuoi sostituirlo con il programma di questo banco?

No: il programma di questo banco viene conservato a parte nel file %s e il programma modificato viene riaperto.
Annulla: non viene salvato nulla.</translation>
    </message>
    <message>
        <source>Enregistrement automatique suspendu	Le planning %s a été modifié hors de cette table : il n'est pas remplacé, vos modifications restent dans %s jusqu'à ce que vous enregistriez</source>
        <translation>Salvataggio automatico sospeso	Il programma %s è stato modificato fuori da questo banco: non viene sostituito, le modifiche restano in %s finché non salvi</translation>
    </message>
    <message>
        <source>Planning modifié ailleurs rouvert	Le planning de cette table est gardé dans %s</source>
        <translation>Programma modificato altrove riaperto	Il programma di questo banco è conservato in %s</translation>
    </message>
    <message>
        <source>le planning est ouvert à la table %s (processus %ld)</source>
        <translation>il programma è aperto al banco %s (processo %ld)</translation>
    </message>
    <message>
        <source>Planning déjà ouvert	Le planning est ouvert à la table %s (processus %ld) : avant chaque enregistrement, Tressil vérifie qu'il n'a pas été modifié entre-temps</source>
        <translation>Programma già aperto	Il programma è aperto al banco %s (processo %ld): prima di ogni salvataggio, Tressil verifica che non sia stato modificato nel frattempo</translation>
    </message>
    <message>
        <source>Attention : le planning a été enregistré depuis, le %s (par tressil-cli ou une autre table). Si vous reprenez ces modifications, l'enregistrement vous demandera s'il faut remplacer le planning enregistré.</source>
        <translation>Attenzione: il programma è stato salvato dopo, il %s (da tressil-cli o da un altro banco). Se ripristini queste modifiche, il salvataggio chiederà se sostituire il programma salvato.</translation>
    </message>
    <message>
        <source>Réglages illisibles	Le fichier %s ne peut pas être lu : il est gardé sous le nom %s et les réglages par défaut sont utilisés</source>
        <translation>Impostazioni illeggibili	Il file %s non può essere letto: è conservato con il nome %s e vengono usate le impostazioni predefinite</translation>
    </message>
    <message>
        <source>Le planning du %s n'a pas pu être enregistré (%s) : il reste ouvert à cette table et rien d'autre n'est fait.
Voulez-vous garder le planning de cette table à part, dans le fichier %s à côté du planning ?

Non : choisir un autre dossier (une clé USB par exemple).
Annuler : ne rien garder à part.</source>
        <translation>Il programma del %s non è stato salvato (%s): resta aperto a questo banco e non si fa altro.
Vuoi conservare a parte il programma di questo banco, nel file %s accanto al programma?

No: scegliere un'altra cartella (una chiavetta USB per esempio).
Annulla: non conservare nulla a parte.</translation>
    </message>
    <message>
        <source>Dossier où garder le planning de cette table</source>
        <translation>Cartella in cui conservare il programma di questo banco</translation>
    </message>
    <message>
        <source>Planning gardé à part	Le planning de cette table, non enregistré, est gardé dans %s</source>
        <translation>Programma conservato a parte	Il programma di questo banco, non salvato, è conservato in %s</translation>
    </message>
    <message>
        <source>Le planning %s est ouvert à la table %s (processus %ld).
Voulez-vous le prendre à cette table ?

Oui : cette table le modifie et l'enregistre ; l'autre table ne le tient plus.
Non : il est ouvert ici en lecture seule.</source>
        <translation>Il programma %s è aperto al banco %s (processo %ld).
Vuoi prenderlo a questo banco?

Sì: questo banco lo modifica e lo salva; l'altro banco non lo tiene più.
No: viene aperto qui in sola lettura.</translation>
    </message>
    <message>
        <source>lecture seule</source>
        <translation>sola lettura</translation>
    </message>
    <message>
        <source>Lecture seule	Le planning est tenu par la table %s (processus %ld) : la modification n'est pas gardée</source>
        <translation>Sola lettura	Il programma è tenuto dal banco %s (processo %ld): la modifica non viene conservata</translation>
    </message>
    <message>
        <source>Montant refusé : deux décimales au plus</source>
        <translation>Importo rifiutato: al massimo due decimali</translation>
    </message>
    <message>
        <source>Montant refusé : au plus %s, le fichier ne garde pas exactement un montant plus grand</source>
        <translation>Importo rifiutato: al massimo %s, il file non conserva esattamente un importo maggiore</translation>
    </message>
    <message>
        <source>%s %s ?</source>
        <translation>%s %s?</translation>
    </message>
    <message>
        <source>arrivée de %s</source>
        <translation>arrivo di %s</translation>
    </message>
    <message>
        <source>arrivée de %s effacée</source>
        <translation>arrivo di %s cancellato</translation>
    </message>
    <message>
        <source>lancement du match de %s sur %s</source>
        <translation>avvio dell'incontro delle %s su %s</translation>
    </message>
    <message>
        <source>lancement du match de %s</source>
        <translation>avvio dell'incontro delle %s</translation>
    </message>
    <message>
        <source>annulation du lancement du match de %s</source>
        <translation>annullamento dell'avvio dell'incontro delle %s</translation>
    </message>
    <message>
        <source>résultat de %s / %s</source>
        <translation>risultato di %s / %s</translation>
    </message>
    <message>
        <source>fiche du match de %s</source>
        <translation>scheda dell'incontro delle %s</translation>
    </message>
    <message>
        <source>report du match de %s</source>
        <translation>rinvio dell'incontro delle %s</translation>
    </message>
    <message>
        <source>fiche de %s</source>
        <translation>scheda di %s</translation>
    </message>
    <message>
        <source>fiche joueur</source>
        <translation>scheda giocatore</translation>
    </message>
    <message>
        <source>Annulé : %s</source>
        <translation>Annullato: %s</translation>
    </message>
    <message>
        <source>Rétabli : %s</source>
        <translation>Ripristinato: %s</translation>
    </message>
    <message>
        <source>vers %s</source>
        <translation>verso le %s</translation>
    </message>
    <message>
        <source>%s min de retard</source>
        <translation>%s min di ritardo</translation>
    </message>
    <message>
        <source>Horaire estimé : %s</source>
        <translation>Orario previsto: %s</translation>
    </message>
    <message>
        <source>appel du match de %s sur %s</source>
        <translation>chiamata dell'incontro delle %s su %s</translation>
    </message>
    <message>
        <source>appelé %s · %s</source>
        <translation>chiamato %s · %s</translation>
    </message>
    <message>
        <source>appelé %s · %s (%de appel)</source>
        <translation>chiamato %s · %s (chiamata %d)</translation>
    </message>
    <message>
        <source>Données de la table illisibles	Le fichier %s ne peut pas être lu (%s) : il est gardé sous le nom %s et le planning s'ouvre sans les appels qu'il tenait</source>
        <translation>Dati del banco illeggibili	Il file %s non può essere letto (%s): è conservato con il nome %s e il programma si apre senza le chiamate che conteneva</translation>
    </message>
    <message>
        <source>Match %s contre %s, %s</source>
        <translation>Incontro %s contro %s, %s</translation>
    </message>
    <message>
        <source>Appel à voix haute impossible	Aucune voix n'est disponible sur cet ordinateur : les appels ne sont pas lus</source>
        <translation>Chiamata a voce impossibile	Nessuna voce è disponibile su questo computer: le chiamate non vengono lette</translation>
    </message>
    <message>
        <source>Bilan de la journée</source>
        <translation>Bilancio della giornata</translation>
    </message>
    <message>
        <source>Prévu</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Réel</source>
        <translation>Effettivo</translation>
    </message>
    <message>
        <source>Retards : %s min en moyenne, %s min médian, sur %s matchs lancés</source>
        <translation>Ritardi: %s min in media, %s min mediano, su %s partite avviate</translation>
    </message>
    <message>
        <source>Les plus gros retards</source>
        <translation>I ritardi più lunghi</translation>
    </message>
    <message>
        <source>joueur en retard</source>
        <translation>giocatore in ritardo</translation>
    </message>
    <message>
        <source>court occupé</source>
        <translation>campo occupato</translation>
    </message>
    <message>
        <source>%s : prévu %s, lancé %s, %s min de retard</source>
        <translation>%s: prevista %s, avviata %s, %s min di ritardo</translation>
    </message>
    <message>
        <source>Durées par format et catégorie</source>
        <translation>Durate per formato e categoria</translation>
    </message>
    <message>
        <source>Format %s, %s : %s matchs, %s min en moyenne (de %s à %s min)</source>
        <translation>Formato %s, %s: %s partite, %s min in media (da %s a %s min)</translation>
    </message>
    <message>
        <source>Walk-overs</source>
        <translation>Walk-over</translation>
    </message>
    <message>
        <source>Abandons</source>
        <translation>Ritiri</translation>
    </message>
    <message>
        <source>Matchs reportés</source>
        <translation>Partite rinviate</translation>
    </message>
    <message>
        <source>Arrivées tardives</source>
        <translation>Arrivi in ritardo</translation>
    </message>
    <message>
        <source>%s (%s) : prévu %s, arrivé %s, %s min de retard</source>
        <translation>%s (%s): prevista %s, arrivato %s, %s min di ritardo</translation>
    </message>
    <message>
        <source>Encaissements : espèces %s, chèques %s, reste dû %s (%s joueurs)</source>
        <translation>Incassi: contanti %s, assegni %s, ancora dovuto %s (%s giocatori)</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Bilan de la journée envoyé sur %s</source>
        <translation>Bilancio della giornata inviato a %s</translation>
    </message>
    <message>
        <source>Impression impossible	Le bilan de la journée n'a pas pu être envoyé sur %s</source>
        <translation>Stampa impossibile	Il bilancio della giornata non è stato inviato a %s</translation>
    </message>
    <message>
        <source>Tableau, %s : arrivée signalée (joueur %d), à confirmer</source>
        <translation>Quadro dei campi, %s: arrivo segnalato (giocatore %d), da confermare</translation>
    </message>
    <message>
        <source>Tableau, %s : résultat proposé (match %s), à confirmer</source>
        <translation>Quadro dei campi, %s: risultato proposto (incontro %s), da confermare</translation>
    </message>
    <message>
        <source>Tableau, %s : envoi refusé (%d, %s)</source>
        <translation>Quadro dei campi, %s: invio rifiutato (%d, %s)</translation>
    </message>
    <message>
        <source>Tableau, %s : trop d'envois, refusé (429)</source>
        <translation>Quadro dei campi, %s: troppi invii, rifiutato (429)</translation>
    </message>
    <message>
        <source>%02d/%02d/%d</source>
        <translation>%02d/%02d/%d</translation>
    </message>
    <message>
        <source>arrivée signalée %s</source>
        <translation>arrivo segnalato %s</translation>
    </message>
    <message>
        <source>résultat proposé</source>
        <translation>risultato proposto</translation>
    </message>
    <message>
        <source>résultats proposés en conflit</source>
        <translation>risultati proposti in conflitto</translation>
    </message>
    <message>
        <source>%s · %s</source>
        <translation>%s · %s</translation>
    </message>
    <message>
        <source>Publication en attente</source>
        <translation>Pubblicazione in attesa</translation>
    </message>
    <message>
        <source>Publié %s</source>
        <translation>Pubblicato %s</translation>
    </message>
    <message>
        <source>serveur injoignable</source>
        <translation>server irraggiungibile</translation>
    </message>
    <message>
        <source>clé refusée</source>
        <translation>chiave rifiutata</translation>
    </message>
    <message>
        <source>certificat refusé : %s</source>
        <translation>certificato rifiutato: %s</translation>
    </message>
    <message>
        <source>refusé par le serveur : %s</source>
        <translation>rifiutato dal server: %s</translation>
    </message>
    <message>
        <source>Modifier les options de Tressil
Options</source>
        <translation>Modifica le opzioni di Tressil
Opzioni</translation>
    </message>
    <message>
        <source>Pointer l'arrivée du joueur sélectionné
Joueur arrivé</source>
        <translation>Segna l'arrivo del giocatore selezionato
Arrivo giocatore</translation>
    </message>
    <message>
        <source>Effacer la liste des messages
Effacer les messages</source>
        <translation>Svuota l'elenco dei messaggi
Cancella i messaggi</translation>
    </message>
    <message>
        <source>Ouvrir la fiche du joueur sélectionné
Fiche joueur</source>
        <translation>Apri la scheda del giocatore selezionato
Scheda giocatore</translation>
    </message>
    <message>
        <source>Lancer le match sur le court prévu
Lancer sur le court prévu</source>
        <translation>Fai iniziare l'incontro sul campo previsto
Inizia sul campo previsto</translation>
    </message>
    <message>
        <source>Ouvrir la fiche du match sélectionné
Fiche match</source>
        <translation>Apri la scheda dell'incontro selezionato
Scheda incontro</translation>
    </message>
    <message>
        <source>Envoyer le planning au juge-arbitre en pièce jointe d'un mail
Envoyer par mail</source>
        <translation>Invia il programma al Giudice arbitro in allegato a un'e-mail
Invia per e-mail</translation>
    </message>
    <message>
        <source>Envoyer le planning vers un disque amovible
Envoyer vers un disque amovible</source>
        <translation>Invia il programma su un disco rimovibile
Invia su disco rimovibile</translation>
    </message>
    <message>
        <source>Envoyer la feuille de pointage par télécopie
Télécopie</source>
        <translation>Invia il foglio presenze per fax
Fax</translation>
    </message>
    <message>
        <source>Gérer les post-it
Post-It</source>
        <translation>Gestisci i post-it
Post-it</translation>
    </message>
    <message>
        <source>Importer le planning depuis un disque amovible
Importer depuis un disque amovible</source>
        <translation>Importa il programma da un disco rimovibile
Importa da disco rimovibile</translation>
    </message>
    <message>
        <source>Importer le planning depuis un fichier
Importer depuis un fichier</source>
        <translation>Importa il programma da un file
Importa da file</translation>
    </message>
    <message>
        <source>Rechercher dans l'aide
Recherche</source>
        <translation>Cerca nella guida
Cerca</translation>
    </message>
    <message>
        <source>Afficher le sommaire de l'aide
Sommaire</source>
        <translation>Mostra il sommario della guida
Sommario</translation>
    </message>
    <message>
        <source>Ouvrir le site web de Tressil
Support sur le Web</source>
        <translation>Apri il sito web di Tressil
Assistenza sul Web</translation>
    </message>
    <message>
        <source>Enregistrer le planning pour Plandor dans un fichier
Envoyer vers un fichier</source>
        <translation>Salva il programma per Plandor in un file
Invia in un file</translation>
    </message>
    <message>
        <source>Lancer le match sur un autre court
Lancer sur un autre court</source>
        <translation>Fai iniziare l'incontro su un altro campo
Inizia su un altro campo</translation>
    </message>
    <message>
        <source>Ouvrir le dernier planning importé
Planning courant</source>
        <translation>Apri l'ultimo programma importato
Programma corrente</translation>
    </message>
    <message>
        <source>Importer le planning déposé par Plandor sur cette machine
Importer depuis ma propre machine</source>
        <translation>Importa il programma lasciato da Plandor su questo computer
Importa dal mio computer</translation>
    </message>
    <message>
        <source>Déposer le planning pour Plandor sur cette machine
Envoyer vers ma propre machine</source>
        <translation>Lascia il programma per Plandor su questo computer
Invia al mio computer</translation>
    </message>
    <message>
        <source>Tressil</source>
        <translation>Tressil</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Vider le planning
Nouveau</source>
        <translation>Svuota il programma
Nuovo</translation>
    </message>
    <message>
        <source>Ouvrir un planning archivé
Ouvrir un ancien planning</source>
        <translation>Apri un programma archiviato
Apri un programma precedente</translation>
    </message>
    <message>
        <source>Enregistrer le planning
Enregistrer</source>
        <translation>Salva il programma
Salva</translation>
    </message>
    <message>
        <source>Changer l'imprimante et les options d'impression
Configuration de l'impression</source>
        <translation>Cambia la stampante e le opzioni di stampa
Impostazioni di stampa</translation>
    </message>
    <message>
        <source>Imprimer la feuille de pointage
Imprimer</source>
        <translation>Stampa il foglio presenze
Stampa</translation>
    </message>
    <message>
        <source>Afficher la feuille de pointage telle qu'elle sera imprimée
Aperçu avant impression</source>
        <translation>Mostra il foglio presenze come verrà stampato
Anteprima di stampa</translation>
    </message>
    <message>
        <source>Annuler la dernière action du bureau
Annuler</source>
        <translation>Annulla l'ultima azione della segreteria
Annulla</translation>
    </message>
    <message>
        <source>Rétablir l'action annulée
Rétablir</source>
        <translation>Ripristina l'azione annullata
Ripristina</translation>
    </message>
    <message>
        <source>Afficher la version et le copyright de Tressil
A propos</source>
        <translation>Mostra la versione e il copyright di Tressil
Informazioni</translation>
    </message>
    <message>
        <source>Quitter Tressil
Quitter</source>
        <translation>Esci da Tressil
Esci</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>Afficher ou masquer la barre d'outils
Barre d'outils</source>
        <translation>Mostra o nascondi la barra degli strumenti
Barra degli strumenti</translation>
    </message>
    <message>
        <source>Afficher ou masquer la barre d'état
Barre d'état</source>
        <translation>Mostra o nascondi la barra di stato
Barra di stato</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le document.</source>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>Impossible d'enregistrer le document.</source>
        <translation>Impossibile salvare il documento.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Quadro dei campi</translation>
    </message>
    <message>
        <source>mis à jour à %s</source>
        <translation>aggiornato alle %s</translation>
    </message>
    <message>
        <source>Aucun planning ouvert.</source>
        <translation>Nessun programma aperto.</translation>
    </message>
    <message>
        <source>Sur les courts</source>
        <translation>In campo</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>En cours depuis %s</source>
        <translation>In corso dalle %s</translation>
    </message>
    <message>
        <source>Ensuite</source>
        <translation>A seguire</translation>
    </message>
    <message>
        <source>horaire à venir</source>
        <translation>orario da definire</translation>
    </message>
    <message>
        <source>pas avant %s</source>
        <translation>non prima delle %s</translation>
    </message>
    <message>
        <source>vers %s</source>
        <translation>verso le %s</translation>
    </message>
    <message>
        <source>%s min de retard</source>
        <translation>%s min di ritardo</translation>
    </message>
    <message>
        <source>appelé %s · %s</source>
        <translation>chiamato %s · %s</translation>
    </message>
    <message>
        <source>appelé %s · %s (%se appel)</source>
        <translation>chiamato %s · %s (chiamata %s)</translation>
    </message>
    <message>
        <source>Aucun court.</source>
        <translation>Nessun campo.</translation>
    </message>
    <message>
        <source>à déterminer</source>
        <translation>da definire</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Aucun résultat pour l'instant.</source>
        <translation>Ancora nessun risultato.</translation>
    </message>
    <message>
        <source>Où je joue ?</source>
        <translation>Dove gioco?</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Il vostro nome</translation>
    </message>
    <message>
        <source>Tapez une partie de votre nom.</source>
        <translation>Scrivete una parte del vostro nome.</translation>
    </message>
    <message>
        <source>Aucun joueur trouvé.</source>
        <translation>Nessun giocatore trovato.</translation>
    </message>
    <message>
        <source>… précisez le nom.</source>
        <translation>… precisate il nome.</translation>
    </message>
    <message>
        <source>En cours sur %s depuis %s</source>
        <translation>In corso su %s dalle %s</translation>
    </message>
    <message>
        <source>Horaire à venir</source>
        <translation>Orario da definire</translation>
    </message>
    <message>
        <source>Pas avant %s</source>
        <translation>Non prima delle %s</translation>
    </message>
    <message>
        <source>Match reporté</source>
        <translation>Incontro rinviato</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Gagné</source>
        <translation>Vinto</translation>
    </message>
    <message>
        <source>Perdu</source>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Joué</source>
        <translation>Giocato</translation>
    </message>
    <message>
        <source>%s contre %s</source>
        <translation>%s contro %s</translation>
    </message>
    <message>
        <source>Connexion perdue, nouvel essai dans 10 s.</source>
        <translation>Connessione persa, nuovo tentativo tra 10 s.</translation>
    </message>
    <message>
        <source>Suivre</source>
        <translation>Segui</translation>
    </message>
    <message>
        <source>Ne plus suivre</source>
        <translation>Non seguire più</translation>
    </message>
    <message>
        <source>Joueurs suivis</source>
        <translation>Giocatori seguiti</translation>
    </message>
    <message>
        <source>Activer l'alerte (son et vibration)</source>
        <translation>Attiva l'avviso (suono e vibrazione)</translation>
    </message>
    <message>
        <source>Alerte activée : son et vibration à l'appel.</source>
        <translation>Avviso attivo: suono e vibrazione alla chiamata.</translation>
    </message>
    <message>
        <source>Pas de notification sur ce réseau : gardez l'écran allumé.</source>
        <translation>Nessuna notifica su questa rete: tenete lo schermo acceso.</translation>
    </message>
    <message>
        <source>%s : appelé sur %s</source>
        <translation>%s: chiamato su %s</translation>
    </message>
    <message>
        <source>%s : match lancé sur %s</source>
        <translation>%s: partita iniziata su %s</translation>
    </message>
    <message>
        <source>%s : maintenant vers %s, %s</source>
        <translation>%s: ora verso le %s, %s</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>Visto</translation>
    </message>
    <message>
        <source>Je suis arrivé</source>
        <translation>Sono arrivato</translation>
    </message>
    <message>
        <source>— choisissez votre nom —</source>
        <translation>— scegliete il vostro nome —</translation>
    </message>
    <message>
        <source>Code du jour</source>
        <translation>Codice del giorno</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>arrivée signalée, attendez la confirmation du bureau</source>
        <translation>arrivo segnalato, attendete la conferma del banco</translation>
    </message>
    <message>
        <source>arrivée confirmée par le bureau</source>
        <translation>arrivo confermato dal banco</translation>
    </message>
    <message>
        <source>passez au bureau</source>
        <translation>passate al banco</translation>
    </message>
    <message>
        <source>code erroné</source>
        <translation>codice errato</translation>
    </message>
    <message>
        <source>trop d'essais : réessayez dans 10 minutes</source>
        <translation>troppi tentativi: riprovate tra 10 minuti</translation>
    </message>
    <message>
        <source>le bureau ne prend pas ces envois pour l'instant</source>
        <translation>il banco non accetta questi invii per ora</translation>
    </message>
    <message>
        <source>le tableau a changé : il est rechargé, vérifiez et envoyez à nouveau</source>
        <translation>il tabellone è cambiato: ricaricato, verificate e inviate di nuovo</translation>
    </message>
    <message>
        <source>Notre score</source>
        <translation>Il nostro punteggio</translation>
    </message>
    <message>
        <source>Vainqueur</source>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>Score (par ex. 6/4 6/4)</source>
        <translation>Punteggio (ad es. 6/4 6/4)</translation>
    </message>
    <message>
        <source>résultat proposé, attendez la confirmation du bureau</source>
        <translation>risultato proposto, attendete la conferma del banco</translation>
    </message>
    <message>
        <source>un autre résultat attend déjà le bureau</source>
        <translation>un altro risultato attende già il banco</translation>
    </message>
    <message>
        <source>refusé : %s</source>
        <translation>rifiutato: %s</translation>
    </message>
    <message>
        <source>pas de réponse du bureau, réessayez</source>
        <translation>nessuna risposta dal banco, riprovate</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Mois précédent</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>CBoardCommand</name>
    <message>
        <source>Le tableau des courts n'a pas démarré :</source>
        <translation>Il quadro dei campi non è stato avviato:</translation>
    </message>
</context>
<context>
    <name>CBoardPoster</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Quadro dei campi</translation>
    </message>
    <message>
        <source>Qui joue où, et quand : sur votre téléphone</source>
        <translation>Chi gioca dove, e quando: sul vostro telefono</translation>
    </message>
    <message>
        <source>Sur le Wi-Fi du club, scannez le code ou tapez l'adresse.</source>
        <translation>Sul Wi-Fi del circolo, inquadrate il codice o digitate l'indirizzo.</translation>
    </message>
    <message>
        <source>Code du jour : %1</source>
        <translation>Codice del giorno: %1</translation>
    </message>
    <message>
        <source>Arrivé ? Scannez le code, choisissez votre nom et tapez le code du jour.</source>
        <translation>Arrivati? Inquadrate il codice, scegliete il vostro nome e digitate il codice del giorno.</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>Manque de ressources.</source>
        <translation>Risorse insufficienti.</translation>
    </message>
    <message>
        <source>Fichier non trouvé.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>Chemin non trouvé.</source>
        <translation>Percorso non trovato.</translation>
    </message>
    <message>
        <source>Accès au fichier refusé.</source>
        <translation>Accesso al file negato.</translation>
    </message>
    <message>
        <source>Manque de mémoire.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>EXE invalide.</source>
        <translation>Programma non valido.</translation>
    </message>
    <message>
        <source>Violation de partage.</source>
        <translation>Violazione di condivisione.</translation>
    </message>
    <message>
        <source>Association au fichier invalide.</source>
        <translation>Associazione del file non valida.</translation>
    </message>
    <message>
        <source>La transaction DDE est trop longue.</source>
        <translation>La transazione DDE è scaduta.</translation>
    </message>
    <message>
        <source>La transaction DDE a échouée.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>Erreur dans la transaction DDE.</source>
        <translation>Errore nella transazione DDE.</translation>
    </message>
    <message>
        <source>Pas d'application associée à l'extension.</source>
        <translation>Nessuna applicazione associata all'estensione.</translation>
    </message>
    <message>
        <source>Bibliothèque DDE non trouvée.</source>
        <translation>Libreria DDE non trovata.</translation>
    </message>
    <message>
        <source>Erreur inconnue (%d).</source>
        <translation>Errore sconosciuto (%d).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Appeler sur le court</source>
        <translation>Chiama in campo</translation>
    </message>
    <message>
        <source>Court :</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Enregistrer le bilan en PDF</source>
        <translation>Salva il bilancio in PDF</translation>
    </message>
    <message>
        <source>Fichiers PDF (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tressil::CAboutDlg</name>
    <message>
        <source>Tressil - la table du juge-arbitre</source>
        <translation>Tressil - il tavolo del Giudice arbitro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 les auteurs de Tressil</source>
        <translation>Copyright (C) 2026 gli autori di Tressil</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>Informazioni ...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>L'aide est rédigée en français.</source>
        <translation>La guida è disponibile solo in francese.</translation>
    </message>
</context>
<context>
    <name>tressil::CAspectPage</name>
    <message>
        <source>Aspect</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Valori predefiniti</translation>
    </message>
    <message>
        <source>Largeur des matches </source>
        <translation>Larghezza degli incontri </translation>
    </message>
    <message>
        <source>Texte seulement</source>
        <translation>Solo testo</translation>
    </message>
    <message>
        <source>Graphique avec icône et texte</source>
        <translation>Grafico con icona e testo</translation>
    </message>
    <message>
        <source>Petites icônes 16x16</source>
        <translation>Icone piccole 16x16</translation>
    </message>
    <message>
        <source>Grandes icônes 32x32</source>
        <translation>Icone grandi 32x32</translation>
    </message>
    <message>
        <source>Boutons de commande</source>
        <translation>Pulsanti di comando</translation>
    </message>
    <message>
        <source>Barre d'outils</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>L'aspect des boutons, de la barre d'outils et du planning</source>
        <translation>L'aspetto dei pulsanti, della barra degli strumenti e del programma</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Francese</translation>
    </message>
</context>
<context>
    <name>tressil::CBoardCommand</name>
    <message>
        <source>Publication du tableau des courts :</source>
        <translation>Pubblicazione del quadro dei campi:</translation>
    </message>
    <message>
        <source>Le tableau des courts n'a pas démarré :</source>
        <translation>Il quadro dei campi non è stato avviato:</translation>
    </message>
    <message>
        <source>Le code du jour n'a pas pu être gardé à côté du jour :</source>
        <translation>Il codice del giorno non è stato salvato accanto alla giornata:</translation>
    </message>
</context>
<context>
    <name>tressil::CBoardOptionsBox</name>
    <message>
        <source>Tableau des courts</source>
        <translation>Quadro dei campi</translation>
    </message>
    <message>
        <source>Tableau des courts sur le réseau</source>
        <translation>Quadro dei campi in rete</translation>
    </message>
    <message>
        <source>Publier sur un serveur</source>
        <translation>Pubblica su un server</translation>
    </message>
    <message>
        <source>Les joueurs peuvent signaler leur arrivée</source>
        <translation>I giocatori possono segnalare il loro arrivo</translation>
    </message>
    <message>
        <source>Les joueurs peuvent signaler leur résultat</source>
        <translation>I giocatori possono segnalare il loro risultato</translation>
    </message>
    <message>
        <source>Confirmer seules les arrivées des joueurs qui ne doivent rien</source>
        <translation>Conferma da solo l'arrivo dei giocatori che non devono nulla</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Clé de publication</source>
        <translation>Chiave di pubblicazione</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Clé</source>
        <translation>Chiave</translation>
    </message>
</context>
<context>
    <name>tressil::CCouleurPage</name>
    <message>
        <source>Couleurs</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Valori predefiniti</translation>
    </message>
    <message>
        <source>Joueur arrivé</source>
        <translation>Arrivo giocatore</translation>
    </message>
    <message>
        <source>Matches en attente</source>
        <translation>Incontri in attesa</translation>
    </message>
    <message>
        <source>Matches en cours</source>
        <translation>Incontri in corso</translation>
    </message>
    <message>
        <source>Matches terminés</source>
        <translation>Incontri terminati</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>A lancer</source>
        <translation>Da far iniziare</translation>
    </message>
    <message>
        <source>Les couleurs du planning</source>
        <translation>I colori del programma</translation>
    </message>
</context>
<context>
    <name>tressil::CDayReportDlg</name>
    <message>
        <source>Imprimer</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Aperçu</source>
        <translation>Anteprima</translation>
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
        <translation>Orari previsti</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Repos d'un joueur entre deux matchs</source>
        <translation>Riposo di un giocatore tra due incontri</translation>
    </message>
    <message>
        <source>Durée d'un match par format, tant que la journée n'en a pas assez joué</source>
        <translation>Durata di un incontro per formato, finché la giornata non ne ha giocati abbastanza</translation>
    </message>
    <message>
        <source>Durée du format %1 en minutes</source>
        <translation>Durata del formato %1 in minuti</translation>
    </message>
</context>
<context>
    <name>tressil::CHelpWindow</name>
    <message>
        <source>Aide de </source>
        <translation>Guida di </translation>
    </message>
    <message>
        <source>L'aide n'est pas installée.</source>
        <translation>La guida non è installata.</translation>
    </message>
    <message>
        <source>Sommaire</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Rechercher le mot clé :</source>
        <translation>Cerca la parola chiave:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>L'aide est rédigée en français.</source>
        <translation>La guida è disponibile solo in francese.</translation>
    </message>
</context>
<context>
    <name>tressil::CJoueurPage</name>
    <message>
        <source>Assimilé</source>
        <translation>Equiparato</translation>
    </message>
    <message>
        <source>Etranger</source>
        <translation>Straniero</translation>
    </message>
    <message>
        <source>Certificat</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Accès à l'espace licencié</source>
        <translation>Area tesserati</translation>
    </message>
    <message>
        <source>Clt Simple</source>
        <translation>Class. singolare</translation>
    </message>
    <message>
        <source>Clt Double</source>
        <translation>Class. doppio</translation>
    </message>
    <message>
        <source>Solde en chèque</source>
        <translation>Saldo pagato con assegno</translation>
    </message>
    <message>
        <source>Solde en espèces</source>
        <translation>Saldo pagato in contanti</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Adresse, suite</source>
        <translation>Indirizzo, seguito</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Téléphone 1</source>
        <translation>Telefono 1</translation>
    </message>
    <message>
        <source>Téléphone 2</source>
        <translation>Telefono 2</translation>
    </message>
    <message>
        <source>Mél</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Circolo</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nazionalità</translation>
    </message>
    <message>
        <source>Date nais</source>
        <translation>Data nascita</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Tessera</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Chèque</source>
        <translation>Assegno</translation>
    </message>
    <message>
        <source>Espèces</source>
        <translation>Contanti</translation>
    </message>
    <message>
        <source>Téléphones</source>
        <translation>Telefoni</translation>
    </message>
</context>
<context>
    <name>tressil::CMainFrame</name>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Autres boutons : %1</source>
        <translation>Altri pulsanti: %1</translation>
    </message>
    <message>
        <source>À confirmer</source>
        <translation>Da confermare</translation>
    </message>
    <message>
        <source>À confirmer : %1</source>
        <translation>Da confermare: %1</translation>
    </message>
    <message>
        <source>&amp;Planning</source>
        <translation>&amp;Programma</translation>
    </message>
    <message>
        <source>Importer depuis</source>
        <translation>Importa da</translation>
    </message>
    <message>
        <source>&amp;Disque amovible ...	Ctrl+D</source>
        <translation>&amp;Disco rimovibile ...	Ctrl+D</translation>
    </message>
    <message>
        <source>Un fichier ...</source>
        <translation>Un file ...</translation>
    </message>
    <message>
        <source>&amp;Ma propre machine	Ctrl+F6</source>
        <translation>Il &amp;mio computer	Ctrl+F6</translation>
    </message>
    <message>
        <source>&amp;Envoyer vers</source>
        <translation>&amp;Invia a</translation>
    </message>
    <message>
        <source>Disque &amp;amovible ...</source>
        <translation>Disco &amp;rimovibile ...</translation>
    </message>
    <message>
        <source>&amp;Destinataire (pièce jointe) ...</source>
        <translation>&amp;Destinatario (allegato) ...</translation>
    </message>
    <message>
        <source>&amp;Télécopie ...</source>
        <translation>&amp;Fax ...</translation>
    </message>
    <message>
        <source>Un &amp;fichier ...</source>
        <translation>Un &amp;file ...</translation>
    </message>
    <message>
        <source>&amp;Ma propre machine	Ctrl+F7</source>
        <translation>Il &amp;mio computer	Ctrl+F7</translation>
    </message>
    <message>
        <source>&amp;Ouvrir un ancien...</source>
        <translation>&amp;Apri un precedente...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer	Ctrl+E</source>
        <translation>&amp;Salva	Ctrl+E</translation>
    </message>
    <message>
        <source>Im&amp;pression ...	Ctrl+P</source>
        <translation>S&amp;tampa ...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Aperçu avant impression</source>
        <translation>A&amp;nteprima di stampa</translation>
    </message>
    <message>
        <source>&amp;Configuration de l'impression ...</source>
        <translation>Imposta&amp;zioni di stampa ...</translation>
    </message>
    <message>
        <source>Affiche du tableau des courts ...</source>
        <translation>Locandina del quadro dei campi ...</translation>
    </message>
    <message>
        <source>Bilan de la journée</source>
        <translation>Bilancio della giornata</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Incontro</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&amp;Joueur arrivé</source>
        <translation>&amp;Arrivo giocatore</translation>
    </message>
    <message>
        <source>&amp;Fiche joueur ...	Ctrl+J</source>
        <translation>&amp;Scheda giocatore ...	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Lancer le match</source>
        <translation>&amp;Fai iniziare l'incontro</translation>
    </message>
    <message>
        <source>&amp;Court prévu</source>
        <translation>&amp;Campo previsto</translation>
    </message>
    <message>
        <source>&amp;Autre court ...</source>
        <translation>&amp;Altro campo ...</translation>
    </message>
    <message>
        <source>Appeler sur le &amp;court ...	Ctrl+K</source>
        <translation>&amp;Chiama in campo ...	Ctrl+K</translation>
    </message>
    <message>
        <source>Fiche &amp;match ...	Ctrl+M</source>
        <translation>Scheda &amp;incontro ...	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Barre d'outils</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>Barre d'é&amp;tat</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>&amp;Effacer les messages</source>
        <translation>&amp;Cancella i messaggi</translation>
    </message>
    <message>
        <source>&amp;Post-It ...</source>
        <translation>&amp;Post-it ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opzioni ...</translation>
    </message>
    <message>
        <source>Tableau des courts</source>
        <translation>Quadro dei campi</translation>
    </message>
    <message>
        <source>Planning courant</source>
        <translation>Programma corrente</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Recherche</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Support sur le &amp;Web</source>
        <translation>Assistenza sul &amp;Web</translation>
    </message>
    <message>
        <source>&amp;A propos de Tressil...</source>
        <translation>&amp;Informazioni su Tressil...</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Barre d'outils</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Courts libres  </source>
        <translation>Campi liberi  </translation>
    </message>
    <message>
        <source>Courts libres</source>
        <translation>Campi liberi</translation>
    </message>
    <message>
        <source>Fédération</source>
        <translation>Federazione</translation>
    </message>
    <message>
        <source>&amp;Annuler : %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Rétablir : %1</source>
        <translation>&amp;Ripristina: %1</translation>
    </message>
</context>
<context>
    <name>tressil::CMatchDlg</name>
    <message>
        <source>Fiche match</source>
        <translation>Scheda incontro</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Incontro</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Court prévu</source>
        <translation>Campo previsto</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Reporté</source>
        <translation>Rinviato</translation>
    </message>
    <message>
        <source>Lancé à</source>
        <translation>Iniziato alle</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Match reporté</source>
        <translation>Incontro rinviato</translation>
    </message>
    <message>
        <source>Joueur 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Joueur 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Ritiro</translation>
    </message>
    <message>
        <source>Vainqueur défaillant</source>
        <translation>Vincitore ritirato</translation>
    </message>
    <message>
        <source>Match terminé à</source>
        <translation>Incontro terminato alle</translation>
    </message>
    <message>
        <source>Prochain match :</source>
        <translation>Prossimo incontro:</translation>
    </message>
    <message>
        <source>Pas de prochain match pour le vainqueur</source>
        <translation>Nessun incontro successivo per il vincitore</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation>&amp;Conferma</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Fiche du joueur 1</source>
        <translation>Scheda del giocatore 1</translation>
    </message>
    <message>
        <source>Fiche du joueur 2</source>
        <translation>Scheda del giocatore 2</translation>
    </message>
    <message>
        <source>Fiche ...</source>
        <translation>Scheda ...</translation>
    </message>
    <message>
        <source>Arrivée du joueur 1</source>
        <translation>Arrivo del giocatore 1</translation>
    </message>
    <message>
        <source>Arrivée du joueur 2</source>
        <translation>Arrivo del giocatore 2</translation>
    </message>
    <message>
        <source>Vainqueur : joueur 1</source>
        <translation>Vincitore: giocatore 1</translation>
    </message>
    <message>
        <source>Vainqueur : joueur 2</source>
        <translation>Vincitore: giocatore 2</translation>
    </message>
    <message>
        <source>Joueur 1 entrant</source>
        <translation>Giocatore 1 entrante</translation>
    </message>
    <message>
        <source>Joueur 2 entrant</source>
        <translation>Giocatore 2 entrante</translation>
    </message>
    <message>
        <source>Joueur 1 non prévenu</source>
        <translation>Giocatore 1 non avvisato</translation>
    </message>
    <message>
        <source>Joueur 2 non prévenu</source>
        <translation>Giocatore 2 non avvisato</translation>
    </message>
    <message>
        <source>Arrivé :</source>
        <translation>Arrivo:</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>inscription(s)</source>
        <translation>iscrizione/i</translation>
    </message>
    <message>
        <source>Vainqueur</source>
        <translation>Vincitore</translation>
    </message>
</context>
<context>
    <name>tressil::CMessageriePage</name>
    <message>
        <source>Messagerie</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Informations sur le serveur de messagerie</source>
        <translation>Informazioni sul server di posta</translation>
    </message>
    <message>
        <source>Courrier sortant (SMTP)</source>
        <translation>Posta in uscita (SMTP)</translation>
    </message>
    <message>
        <source>par exemple smtp.orange.fr ou smtp.monclub.fr:587</source>
        <translation>per esempio smtp.libero.it o smtp.ilmiocircolo.it:587</translation>
    </message>
    <message>
        <source>Adresses mail</source>
        <translation>Indirizzi e-mail</translation>
    </message>
    <message>
        <source>Expéditeur (moi même)</source>
        <translation>Mittente (io stesso)</translation>
    </message>
    <message>
        <source>Destinataire (le juge-arbitre)</source>
        <translation>Destinatario (il Giudice arbitro)</translation>
    </message>
    <message>
        <source>Le serveur et les adresses de l'envoi du planning par mail</source>
        <translation>Il server e gli indirizzi per l'invio del programma per e-mail</translation>
    </message>
</context>
<context>
    <name>tressil::CMessagesBar</name>
    <message>
        <source>Gravité du dernier message</source>
        <translation>Gravità dell'ultimo messaggio</translation>
    </message>
</context>
<context>
    <name>tressil::CNotificationDlg</name>
    <message>
        <source>Cliquer ici pour fermer</source>
        <translation>Clicca qui per chiudere</translation>
    </message>
</context>
<context>
    <name>tressil::COpenOldDlg</name>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Pas de planning à cette date là</source>
        <translation>Nessun programma in questa data</translation>
    </message>
    <message>
        <source>Ouvrir un ancien</source>
        <translation>Apri un precedente</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Nom du club et du tournoi</source>
        <translation>Nome del circolo e del torneo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>tressil::CParametrePage</name>
    <message>
        <source>Paramètres</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Recharger le dernier planning au démarrage</source>
        <translation>Ricarica l'ultimo programma all'avvio</translation>
    </message>
    <message>
        <source>Notification d'erreur</source>
        <translation>Segnalazione di errore</translation>
    </message>
    <message>
        <source>Lire les appels sur le court à voix haute</source>
        <translation>Leggere ad alta voce le chiamate in campo</translation>
    </message>
    <message>
        <source>&amp;Parcourir ...</source>
        <translation>&amp;Sfoglia ...</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Valori predefiniti</translation>
    </message>
    <message>
        <source>Son de la notification d'erreur</source>
        <translation>Suono della notifica di errore</translation>
    </message>
    <message>
        <source>Vérification automatique toutes les</source>
        <translation>Controllo automatico ogni</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto/i</translation>
    </message>
    <message>
        <source>Sauvegarde automatique toutes les</source>
        <translation>Salvataggio automatico ogni</translation>
    </message>
    <message>
        <source>Les vérifications, la sauvegarde automatique et le son d'erreur</source>
        <translation>I controlli, il salvataggio automatico e il suono di errore</translation>
    </message>
</context>
<context>
    <name>tressil::CPostItDlg</name>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Une seule fois</source>
        <translation>Una volta sola</translation>
    </message>
    <message>
        <source>Tous les jours</source>
        <translation>Tutti i giorni</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Post-It</source>
        <translation>Post-it</translation>
    </message>
    <message>
        <source>Heure d'affichage</source>
        <translation>Ora di visualizzazione</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Les Post-it programmés</source>
        <translation>I post-it programmati</translation>
    </message>
    <message>
        <source>Nouveau Post-it</source>
        <translation>Nuovo post-it</translation>
    </message>
</context>
<context>
    <name>tressil::CProposalsDlg</name>
    <message>
        <source>%1  arrivée signalée : %2</source>
        <translation>%1  arrivo segnalato: %2</translation>
    </message>
    <message>
        <source>— passez au bureau</source>
        <translation>— passare al banco</translation>
    </message>
    <message>
        <source>%1  résultat proposé : %2 contre %3, vainqueur %4, %5</source>
        <translation>%1  risultato proposto: %2 contro %3, vincitore %4, %5</translation>
    </message>
    <message>
        <source>— conflit : corrigez sur la feuille de match</source>
        <translation>— conflitto: correggere sul foglio dell'incontro</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>À confirmer</source>
        <translation>Da confermare</translation>
    </message>
    <message>
        <source>Changer le code</source>
        <translation>Cambia il codice</translation>
    </message>
    <message>
        <source>Code du jour : %1</source>
        <translation>Codice del giorno: %1</translation>
    </message>
</context>
<context>
    <name>tressil::CSendMailDlg</name>
    <message>
        <source>&amp;Envoyer</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Envoyer vers un destinataire</source>
        <translation>Invia a un destinatario</translation>
    </message>
    <message>
        <source>Adresse mail du Juge-Arbitre</source>
        <translation>Indirizzo e-mail del Giudice arbitro</translation>
    </message>
</context>
<context>
    <name>tressil::CTransferDlg</name>
    <message>
        <source>&amp;Transfert</source>
        <translation>&amp;Trasferisci</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Disque amovible</source>
        <translation>Disco rimovibile</translation>
    </message>
</context>
<context>
    <name>tressil::CTressilApp</name>
    <message>
        <source>Démonstration de nuit : journée montrée comme à %1, sur l'horloge de la démonstration</source>
        <translation>Demo notturna: la giornata è mostrata come alle %1, con l'orologio della demo</translation>
    </message>
</context>
<context>
    <name>tressil::CTressilView</name>
    <message>
        <source>à désigner</source>
        <translation>da definire</translation>
    </message>
    <message>
        <source>%1, %2, %3 : %4 contre %5</source>
        <translation>%1, %2, %3: %4 contro %5</translation>
    </message>
    <message>
        <source> ; joueur choisi : %1</source>
        <translation>; giocatore scelto: %1</translation>
    </message>
    <message>
        <source>reporté</source>
        <translation>rinviato</translation>
    </message>
    <message>
        <source>terminé, vainqueur %1, %2</source>
        <translation>terminato, vincitore %1, %2</translation>
    </message>
    <message>
        <source>terminé, %1</source>
        <translation>terminato, %1</translation>
    </message>
    <message>
        <source>en cours depuis %1</source>
        <translation>in corso dalle %1</translation>
    </message>
    <message>
        <source>en attente</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>prévu</source>
        <translation>previsto</translation>
    </message>
    <message>
        <source>%1 arrivé à %2</source>
        <translation>%1: arrivo alle %2</translation>
    </message>
    <message>
        <source>&amp;Joueur arrivé</source>
        <translation>&amp;Arrivo giocatore</translation>
    </message>
    <message>
        <source>&amp;Fiche joueur ...	Ctrl+J</source>
        <translation>&amp;Scheda giocatore ...	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Lancer le match</source>
        <translation>&amp;Fai iniziare l'incontro</translation>
    </message>
    <message>
        <source>&amp;Autre court ...</source>
        <translation>&amp;Altro campo ...</translation>
    </message>
    <message>
        <source>Appeler sur le &amp;court ...	Ctrl+K</source>
        <translation>&amp;Chiama in campo ...	Ctrl+K</translation>
    </message>
    <message>
        <source>Fiche &amp;match ...	Ctrl+M</source>
        <translation>Scheda &amp;incontro ...	Ctrl+M</translation>
    </message>
</context>
</TS>
