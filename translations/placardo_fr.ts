<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Bar</name>
    <message>
        <source>&amp;Create Batch</source>
        <translation>&amp;Créer le lot</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Install To Directory:</source>
        <translation>Installer dans le dossier :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Copying File . . .</source>
        <translation>Copie du fichier . . .</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Placardo Installing</source>
        <translation>Installation de Placardo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Symbol Type:</source>
        <translation>Type de symbole :</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbole :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Ligne de base :</translation>
    </message>
    <message>
        <source>&amp;Add Logo...</source>
        <translation>Ajouter un &amp;logo...</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Insert size</source>
        <translation>Taille de l&apos;insert</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Print the test sheet on a sheet of inserts. Where a cross misses its
insert&apos;s corner, measure from the cross to the corner: X to the right,
Y down (to the left and up are negative), and enter them here.</source>
        <translation>Imprimez la feuille de test sur une planche d&apos;inserts. Là où une croix manque
le coin de son insert, mesurez de la croix au coin : X vers la droite,
Y vers le bas (vers la gauche et le haut en négatif), et saisissez-les ici.</translation>
    </message>
    <message>
        <source>Print &amp;Test Sheet</source>
        <translation>Imprimer la feuille de &amp;test</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Choose Paper Print Position</source>
        <translation>Choisissez la position d&apos;impression sur le papier</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Position 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Position 4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter Paper Print Position</source>
        <translation>Saisissez la position d&apos;impression sur le papier</translation>
    </message>
    <message>
        <source>Paper Type</source>
        <translation>Type de papier</translation>
    </message>
    <message>
        <source>Orin Inserts</source>
        <translation>Inserts Orin</translation>
    </message>
    <message>
        <source>Seiko Legal</source>
        <translation>Seiko Legal</translation>
    </message>
    <message>
        <source>Set Cropped Lines</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Paper Source</source>
        <translation>Alimentation papier</translation>
    </message>
    <message>
        <source>Paper Bin</source>
        <translation>Bac à papier</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Alimentation manuelle</translation>
    </message>
    <message>
        <source>Press Cancel to Abort</source>
        <translation>Cliquez sur Annuler pour interrompre</translation>
    </message>
    <message>
        <source>Select Batch Source</source>
        <translation>Choisissez la source du lot</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Fichiers :</translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation>&amp;Dossiers :</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>Add the &amp;bleed, 1/6 inch each way</source>
        <translation>Ajouter le fond &amp;perdu, 1/6 de pouce de chaque côté</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>The first rows of the file:</source>
        <translation>Les premières lignes du fichier :</translation>
    </message>
    <message>
        <source>The first row holds the column &amp;names</source>
        <translation>La première ligne contient les &amp;noms des colonnes</translation>
    </message>
    <message>
        <source>&amp;Text lines of the design:</source>
        <translation>&amp;Lignes de texte du modèle :</translation>
    </message>
    <message>
        <source>&amp;Filled from:</source>
        <translation>&amp;Remplie depuis :</translation>
    </message>
    <message>
        <source>P&amp;revious Sheet</source>
        <translation>Feuille &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Next Sheet</source>
        <translation>Feuille &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;All signs</source>
        <translation>&amp;Tous les panneaux</translation>
    </message>
    <message>
        <source>&amp;Only signs:</source>
        <translation>&amp;Seulement les panneaux :</translation>
    </message>
    <message>
        <source>Only signs</source>
        <translation>Seulement les panneaux</translation>
    </message>
    <message>
        <source>as 3, 1-4,9 or 7- (to the end)</source>
        <translation>comme 3, 1-4,9 ou 7- (jusqu&apos;à la fin)</translation>
    </message>
    <message>
        <source>&amp;Copies of each:</source>
        <translation>&amp;Copies de chacun :</translation>
    </message>
    <message>
        <source>Co&amp;llate</source>
        <translation>&amp;Assembler</translation>
    </message>
    <message>
        <source>&amp;Mirror each insert, to print on its back</source>
        <translation>Imprimer chaque insert en &amp;miroir, pour son verso</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>A&amp;perçu...</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Touches :</translation>
    </message>
    <message>
        <source>The arrow keys move the selected element by 1/100 inch, with Shift by 1/10.
Escape ends a paste&apos;s placement.
In a batch, Page Down and Page Up step through the signs.</source>
        <translation>Les touches fléchées déplacent l&apos;élément sélectionné de 1/100 de pouce, avec Maj de 1/10.
Échap met fin au placement d&apos;un collage.
Dans un lot, Page suivante et Page précédente parcourent les panneaux.</translation>
    </message>
    <message>
        <source>The settings, the working files of batches and the logos are kept in:</source>
        <translation>Les réglages, les fichiers de travail des lots et les logos sont conservés dans :</translation>
    </message>
    <message>
        <source>&amp;Manual Page</source>
        <translation>Page de &amp;manuel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Symbol Selection</source>
        <translation>Choix du symbole</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Filet</translation>
    </message>
    <message>
        <source>Select Insert Size</source>
        <translation>Choisissez la taille de l&apos;insert</translation>
    </message>
    <message>
        <source>Page Alignment</source>
        <translation>Alignement de la page</translation>
    </message>
    <message>
        <source>Print Position</source>
        <translation>Position d&apos;impression</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>Batch Source</source>
        <translation>Source du lot</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Columns of the CSV File</source>
        <translation>Colonnes du fichier CSV</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print Batch</source>
        <translation>Imprimer le lot</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Aide de Placardo</translation>
    </message>
    <message>
        <source>Its characters are &amp;in:</source>
        <translation>&amp;Codage des caractères :</translation>
    </message>
    <message>
        <source>Your &amp;parts:</source>
        <translation>&amp;Vos inserts :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientation :</translation>
    </message>
    <message>
        <source>&amp;Insert:</source>
        <translation>&amp;Insert :</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Grille :</translation>
    </message>
    <message>
        <source>O&amp;rigin:</source>
        <translation>O&amp;rigine :</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>P&amp;as :</translation>
    </message>
    <message>
        <source>or &amp;Corners:</source>
        <translation>ou &amp;coins :</translation>
    </message>
    <message>
        <source>Ra&amp;dius:</source>
        <translation>Ra&amp;yon :</translation>
    </message>
    <message>
        <source>gLabels &amp;file:</source>
        <translation>&amp;Fichier gLabels :</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>Read &amp;Template</source>
        <translation>&amp;Lire le modèle</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>N&amp;ew Sign</source>
        <translation>Nouvea&amp;u panneau</translation>
    </message>
    <message>
        <source>Encoding of the Data File</source>
        <translation>Codage du fichier de données</translation>
    </message>
    <message>
        <source>Custom Parts</source>
        <translation>Inserts personnalisés</translation>
    </message>
    <message>
        <source>Co&amp;lours, at most:</source>
        <translation>&amp;Couleurs, au plus :</translation>
    </message>
    <message>
        <source>Add Logo</source>
        <translation>Ajouter un logo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Lot</translation>
    </message>
    <message>
        <source>&amp;New Batch...</source>
        <translation>&amp;Nouveau lot...</translation>
    </message>
    <message>
        <source>&amp;Open Batch...</source>
        <translation>&amp;Ouvrir un lot...</translation>
    </message>
    <message>
        <source>&amp;Save Batch</source>
        <translation>&amp;Enregistrer le lot</translation>
    </message>
    <message>
        <source>&amp;Save Batch As...</source>
        <translation>Enregistrer le lot &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Close Batch</source>
        <translation>&amp;Fermer le lot</translation>
    </message>
    <message>
        <source>&amp;Print Batch</source>
        <translation>&amp;Imprimer le lot</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Page &amp;Alignment...</source>
        <translation>&amp;Alignement de la page...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Aperçu avant impre&amp;ssion...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Exit Placardo</source>
        <translation>&amp;Quitter Placardo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <source>&amp;Rule</source>
        <translation>&amp;Filet</translation>
    </message>
    <message>
        <source>&amp;UnDo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit All</source>
        <translation>&amp;Tout modifier</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>&amp;Plain</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>B&amp;old Italic</source>
        <translation>Gras ita&amp;lique</translation>
    </message>
    <message>
        <source>Fit to &amp;Insert</source>
        <translation>&amp;Ajuster à l&apos;insert</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Panneau</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;Foreground</source>
        <translation>&amp;Premier plan</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Pouces</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métrique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Placardo &amp;Help</source>
        <translation>&amp;Aide de Placardo</translation>
    </message>
    <message>
        <source>&amp;About Placardo</source>
        <translation>À &amp;propos de Placardo</translation>
    </message>
    <message>
        <source>&amp;UnDo %1</source>
        <translation>Ann&amp;uler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Custom &amp;Parts...</source>
        <translation>Inserts &amp;personnalisés...</translation>
    </message>
</context>
<context>
    <name>Placardo</name>
    <message>
        <source>No more signs!</source>
        <translation>Plus aucun panneau !</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Save Batch before closing?</source>
        <translation>Enregistrer le lot avant de le fermer ?</translation>
    </message>
    <message>
        <source>Could not load format
The selected format was created for part:</source>
        <translation>Impossible de charger le format
Le format choisi a été créé pour l&apos;insert :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 holds no signs; it opens with a new sign.</source>
        <translation>%1 ne contient aucun panneau ; il s&apos;ouvre avec un nouveau panneau.</translation>
    </message>
    <message>
        <source>The files opened last cannot be kept for the next start.

</source>
        <translation>Les derniers fichiers ouverts ne peuvent pas être conservés pour le prochain démarrage.

</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list of files opened last.</source>
        <translation>%1 n&apos;existe plus ; il est retiré de la liste des derniers fichiers ouverts.</translation>
    </message>
    <message>
        <source>Door and name plates, room numbers, notices and pictogram signs, designed on the screen and printed onto sheets of pre-cut inserts.</source>
        <translation>Plaques de porte et porte-noms, numéros de salle, avis et panneaux à pictogrammes, conçus à l&apos;écran et imprimés sur des planches d&apos;inserts prédécoupés.</translation>
    </message>
    <message>
        <source>About Placardo</source>
        <translation>À propos de Placardo</translation>
    </message>
    <message>
        <source>The %1 even at half its size.</source>
        <translation>Même à la moitié de sa taille : %1.</translation>
    </message>
    <message>
        <source>The unit cannot be kept for the next start.

</source>
        <translation>L&apos;unité ne peut pas être conservée pour le prochain démarrage.

</translation>
    </message>
    <message>
        <source>No program on this computer shows manual pages. In a terminal, &quot;man placardo&quot; shows it.</source>
        <translation>Aucun programme de cet ordinateur n&apos;affiche les pages de manuel. Dans un terminal, « man placardo » l&apos;affiche.</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Aide de Placardo</translation>
    </message>
    <message>
        <source>This sign shows a logo that is not in this computer&apos;s logo library. It is drawn as an outlined box; add the logo to show it.</source>
        <translation>Ce panneau montre un logo absent de la bibliothèque de logos de cet ordinateur. Il est dessiné comme un cadre ; ajoutez le logo pour l&apos;afficher.</translation>
    </message>
    <message>
        <source>Could not create more than 30 TEXT</source>
        <translation>Impossible de créer plus de 30 lignes de texte</translation>
    </message>
    <message>
        <source>Could not create more than 10 SYMBOLS</source>
        <translation>Impossible de créer plus de 10 symboles</translation>
    </message>
    <message>
        <source>Could not create more than 5 RULES</source>
        <translation>Impossible de créer plus de 5 filets</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1. Set HOME, or PLACARDO_HOME to the directory that is to hold them.</source>
        <translation>Les réglages ne peuvent pas être conservés : %1. Définissez HOME, ou PLACARDO_HOME avec le dossier qui doit les contenir.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Replace it with the batch in this editor?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture. Le remplacer par le lot de cet éditeur ?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Save it as a batch file? No discards it; Cancel keeps it for the next start.</source>
        <translation>Enregistrer comme fichier de lot ? Non le supprime ; Annuler le garde pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Unsaved Batch</source>
        <translation>Lot non enregistré</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have lines that run past the insert as printed, the first: %1</source>
        <comment>%n sign has a line that runs past the insert as printed, the first: %1</comment>
        <translation>
            <numerusform>%n panneau a une ligne qui dépasse de l&apos;insert à l&apos;impression, le premier : %1</numerusform>
            <numerusform>%n panneaux ont des lignes qui dépassent de l&apos;insert à l&apos;impression, le premier : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs for %1 was found in %2, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign for %1 was found in %2, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>Un lot non enregistré de %n panneau pour %1 a été trouvé dans %2, laissé par un éditeur qui ne l&apos;a pas fermé.</numerusform>
            <numerusform>Un lot non enregistré de %n panneaux pour %1 a été trouvé dans %2, laissé par un éditeur qui ne l&apos;a pas fermé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs was found in %1, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign was found in %1, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>Un lot non enregistré de %n panneau a été trouvé dans %1, laissé par un éditeur qui ne l&apos;a pas fermé.</numerusform>
            <numerusform>Un lot non enregistré de %n panneaux a été trouvé dans %1, laissé par un éditeur qui ne l&apos;a pas fermé.</numerusform>
        </translation>
    </message>
    <message>
        <source>No symbol</source>
        <translation>Aucun symbole</translation>
    </message>
    <message>
        <source>Can not make a logo of %1:</source>
        <translation>Impossible de faire un logo de %1 :</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Sign #</source>
        <translation>Panneau n° </translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Centered Point:</source>
        <translation>Point central :</translation>
    </message>
    <message>
        <source>Right Margin:</source>
        <translation>Marge droite :</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Marge gauche :</translation>
    </message>
    <message>
        <source>BaseLine:</source>
        <translation>Ligne de base :</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>gras</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>italique</translation>
    </message>
    <message>
        <source>bold italic</source>
        <translation>gras italique</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 pouce</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Unknown symbol</source>
        <translation>Symbole inconnu</translation>
    </message>
    <message>
        <source>Text line %1: %2, %3, %4</source>
        <translation>Ligne de texte %1 : %2, %3, %4</translation>
    </message>
    <message>
        <source>Symbol %1, %2 high</source>
        <translation>Symbole %1, %2 de haut</translation>
    </message>
    <message>
        <source>Rule %1</source>
        <translation>Filet %1</translation>
    </message>
    <message>
        <source>%1 wide, %2 high</source>
        <translation>%1 de large, %2 de haut</translation>
    </message>
    <message>
        <source>Sign #%1 of %2</source>
        <translation>Panneau n° %1 sur %2</translation>
    </message>
    <message>
        <source>Sign #%1</source>
        <translation>Panneau n° %1</translation>
    </message>
    <message>
        <source>at the right, %1 in</source>
        <translation>à droite, à %1 du bord</translation>
    </message>
    <message>
        <source>in the centre</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>centred %1 from the left</source>
        <translation>centré à %1 de la gauche</translation>
    </message>
    <message>
        <source>at the left, %1 in</source>
        <translation>à gauche, à %1 du bord</translation>
    </message>
    <message>
        <source>no text or symbol</source>
        <translation>ni texte ni symbole</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Click Mouse to Continue</source>
        <translation>Cliquez pour continuer</translation>
    </message>
    <message>
        <source>Could not Open source file</source>
        <translation>Impossible d&apos;ouvrir le fichier source</translation>
    </message>
    <message>
        <source>Error while creating file
</source>
        <translation>Erreur lors de la création du fichier
</translation>
    </message>
    <message>
        <source>Out of System Memory...</source>
        <translation>Mémoire système épuisée...</translation>
    </message>
    <message>
        <source>Failure in reading file...</source>
        <translation>Échec de la lecture du fichier...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Error while writing file
</source>
        <translation>Erreur lors de l&apos;écriture du fichier
</translation>
    </message>
    <message>
        <source>Please enter the directory to install to.</source>
        <translation>Saisissez le dossier d&apos;installation.</translation>
    </message>
    <message>
        <source>The directory must be a full path, starting with /.</source>
        <translation>Le dossier doit être un chemin complet, commençant par /.</translation>
    </message>
    <message>
        <source>The directory name is longer than %1 characters.</source>
        <translation>Le nom du dossier dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The directory name must not contain control characters.</source>
        <translation>Le nom du dossier ne doit pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>Could not draw the program&apos;s icon</source>
        <translation>Impossible de dessiner l&apos;icône du programme</translation>
    </message>
    <message>
        <source>There is no home directory for the launcher entry; set HOME</source>
        <translation>Il n&apos;y a pas de dossier personnel pour le lanceur ; définissez HOME</translation>
    </message>
    <message>
        <source>Could not create the directory &apos;%1&apos;</source>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>The batch holds %n signs.</source>
        <comment>The batch holds %n sign.</comment>
        <translation>
            <numerusform>Le lot contient %n panneau.</numerusform>
            <numerusform>Le lot contient %n panneaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Illegal x enter</source>
        <translation>Valeur X incorrecte</translation>
    </message>
    <message>
        <source>Illegal y enter</source>
        <translation>Valeur Y incorrecte</translation>
    </message>
    <message>
        <source>The sheet cannot be shown: </source>
        <translation>La feuille ne peut pas être affichée : </translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Feuille %1 sur %2</translation>
    </message>
    <message>
        <source>The signs were not printed: </source>
        <translation>Les panneaux n&apos;ont pas été imprimés : </translation>
    </message>
    <message>
        <source>There is no printer, so the signs were printed into the PDF file
</source>
        <translation>Aucune imprimante : les panneaux ont été imprimés dans le fichier PDF
</translation>
    </message>
    <message>
        <source>Placardo Print</source>
        <translation>Impression Placardo</translation>
    </message>
    <message>
        <source>The next free position of the sheet cannot be kept: </source>
        <translation>La prochaine position libre de la feuille ne peut pas être conservée : </translation>
    </message>
    <message numerus="yes">
        <source>%n signs would run off the paper, the first at %1.

Print anyway?</source>
        <comment>%n sign would run off the paper, the first at %1.

Print anyway?</comment>
        <translation>
            <numerusform>%n panneau dépasserait du papier, le premier en %1.

Imprimer quand même ?</numerusform>
            <numerusform>%n panneaux dépasseraient du papier, le premier en %1.

Imprimer quand même ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is open in another editor too. Saving it in either asks first when the other has saved it meanwhile.</source>
        <translation>%1 est aussi ouvert dans un autre éditeur. L&apos;enregistrement dans l&apos;un ou l&apos;autre demande d&apos;abord confirmation si l&apos;autre l&apos;a enregistré entre-temps.</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>Row 1 names the columns; the rows below it become signs.</source>
        <translation>La ligne 1 nomme les colonnes ; les lignes suivantes deviennent des panneaux.</translation>
    </message>
    <message>
        <source>Every row becomes a sign, row 1 too.</source>
        <translation>Chaque ligne devient un panneau, la ligne 1 aussi.</translation>
    </message>
    <message>
        <source>(the design&apos;s text)</source>
        <translation>(texte du modèle)</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Ligne %1 : </translation>
    </message>
    <message>
        <source>the design&apos;s text</source>
        <translation>texte du modèle</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Aucun nom de fichier indiqué.</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>Remplacer %1 ?</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Can not open file: </source>
        <translation>Impossible d&apos;ouvrir le fichier : </translation>
    </message>
    <message>
        <source>Can not create file!
</source>
        <translation>Impossible de créer le fichier !
</translation>
    </message>
    <message>
        <source>Illegal top entered</source>
        <translation>Valeur incorrecte pour le haut</translation>
    </message>
    <message>
        <source>Illegal right entered</source>
        <translation>Valeur incorrecte pour la droite</translation>
    </message>
    <message>
        <source>Illegal left entered</source>
        <translation>Valeur incorrecte pour la gauche</translation>
    </message>
    <message>
        <source>Illegal bottom entered</source>
        <translation>Valeur incorrecte pour le bas</translation>
    </message>
    <message>
        <source>Illegal size entered</source>
        <translation>Taille incorrecte</translation>
    </message>
    <message>
        <source>Illegal margin entered</source>
        <translation>Marge incorrecte</translation>
    </message>
    <message>
        <source>Illegal baseline entered</source>
        <translation>Ligne de base incorrecte</translation>
    </message>
    <message>
        <source>Illegal size</source>
        <translation>Taille incorrecte</translation>
    </message>
    <message>
        <source>Illegal margin</source>
        <translation>Marge incorrecte</translation>
    </message>
    <message>
        <source>Illegal baseline</source>
        <translation>Ligne de base incorrecte</translation>
    </message>
    <message>
        <source>Sign %1 of the batch cannot be shown: %2.</source>
        <translation>Le panneau %1 du lot ne peut pas être affiché : %2.</translation>
    </message>
    <message>
        <source>sign %1, %2</source>
        <translation>panneau %1, %2</translation>
    </message>
    <message>
        <source> an unknown part (%1)</source>
        <translation> un insert inconnu (%1)</translation>
    </message>
    <message>
        <source>The batch cannot be opened: its first sign&apos;s %1.</source>
        <translation>Le lot ne peut pas être ouvert ; premier panneau : %1.</translation>
    </message>
    <message>
        <source>The %1: a code keeps its size, so that it scans.</source>
        <translation>Un code garde sa taille pour rester lisible : %1.</translation>
    </message>
    <message>
        <source>The face&apos;s long name leaves the sign no room for its lines&apos; characters beyond Windows-1252.</source>
        <translation>Le nom long de la police ne laisse au panneau aucune place pour les caractères de ses lignes hors de Windows-1252.</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <source>Choose the part of the new sign first.</source>
        <translation>Choisissez d&apos;abord l&apos;insert du nouveau panneau.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Impression impossible : %1.</translation>
    </message>
    <message>
        <source>The part cannot be kept: %1.</source>
        <translation>L&apos;insert ne peut pas être conservé : %1.</translation>
    </message>
    <message>
        <source>The template cannot be read: %1.</source>
        <translation>Le modèle ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>Choose the part to save first, or Add it.</source>
        <translation>Choisissez d&apos;abord l&apos;insert à enregistrer, ou ajoutez-le.</translation>
    </message>
    <message>
        <source>Choose the part to remove first.</source>
        <translation>Choisissez d&apos;abord l&apos;insert à supprimer.</translation>
    </message>
    <message>
        <source>The sign has no room left for its lines&apos; characters beyond Windows-1252; shorten this line or another such line, or choose a face with a shorter name</source>
        <translation>Le panneau n&apos;a plus de place pour les caractères de ses lignes hors de Windows-1252 ; raccourcissez cette ligne ou une autre ligne de ce type, ou choisissez une police au nom plus court</translation>
    </message>
    <message>
        <source>This line cannot be drawn as %1: %2.</source>
        <translation>Cette ligne ne peut pas être dessinée en %1 : %2.</translation>
    </message>
    <message>
        <source>Signmaking</source>
        <translation>Logiciel de</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>signalétique</translation>
    </message>
    <message>
        <source>    Version 3.0</source>
        <translation>    Version 3.0</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, colonne %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8.</source>
        <translation>%1 n&apos;est pas en UTF-8.</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have codes that will not scan, the first: %1</source>
        <comment>%n sign has a code that will not scan, the first: %1</comment>
        <translation>
            <numerusform>%n panneau a un code illisible, le premier : %1</numerusform>
            <numerusform>%n panneaux ont des codes illisibles, le premier : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions of %1 on the sheet.</source>
        <comment>%n position of %1 on the sheet.</comment>
        <translation>
            <numerusform>%n position de %1 sur la feuille.</numerusform>
            <numerusform>%n positions de %1 sur la feuille.</numerusform>
        </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>copies of each sign are a number from 1 to %1</source>
        <translation>le nombre de copies de chaque panneau va de 1 à %1</translation>
    </message>
    <message>
        <source>margin now %1</source>
        <translation>marge actuelle %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, ensuite %1</translation>
    </message>
    <message>
        <source>Failure in Access templete...
</source>
        <translation>Échec de l&apos;accès au modèle...
</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n signs</source>
        <comment>%1: %2 of %n sign</comment>
        <translation>
            <numerusform>%1 : %2 sur %n panneau</numerusform>
            <numerusform>%1 : %2 sur %n panneaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n signs</source>
        <comment>%1: %n signs</comment>
        <translation>
            <numerusform>%1 : %n panneau</numerusform>
            <numerusform>%1 : %n panneaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It cannot be traced in %n colours: %1</source>
        <comment>It cannot be traced in %n colour: %1</comment>
        <translation>
            <numerusform>Impossible de le vectoriser en %n couleur : %1</numerusform>
            <numerusform>Impossible de le vectoriser en %n couleurs : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The logo as it will print</source>
        <translation>Le logo tel qu&apos;il sera imprimé</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Aucun logo</translation>
    </message>
    <message numerus="yes">
        <source>Traced in %n colours, matching %1 % of its pixels. </source>
        <comment>Traced in %n colour, matching %1 % of its pixels. </comment>
        <translation>
            <numerusform>Vectorisé en %n couleur, %1 % des pixels concordent. </numerusform>
            <numerusform>Vectorisé en %n couleurs, %1 % des pixels concordent. </numerusform>
        </translation>
    </message>
    <message>
        <source>It prints as the picture looks.</source>
        <translation>L&apos;impression est fidèle à l&apos;image.</translation>
    </message>
    <message>
        <source>It prints otherwise than the picture looks:</source>
        <translation>L&apos;impression diffère de l&apos;image :</translation>
    </message>
    <message>
        <source>Can not add the logo: %1.</source>
        <translation>Impossible d&apos;ajouter le logo : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Some part files cannot be read, and their parts are left out:

</source>
        <comment>A part file cannot be read, and its part is left out:

</comment>
        <translation>
            <numerusform>Un fichier d&apos;insert est illisible ; son insert est omis :

</numerusform>
            <numerusform>Des fichiers d&apos;inserts sont illisibles ; leurs inserts sont omis :

</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more.
</source>
        <translation>... et %1 de plus.
</translation>
    </message>
    <message numerus="yes">
        <source>
The files are left as they are, and their numbers are never given to other parts; once a file is mended, its part is back the next time the Sign menu opens.</source>
        <comment>
The file is left as it is, and its number is never given to another part; once it is mended, its part is back the next time the Sign menu opens.</comment>
        <translation>
            <numerusform>
Le fichier reste tel quel et son numéro n&apos;est jamais donné à un autre insert ; une fois réparé, son insert revient à la prochaine ouverture du menu Panneau.</numerusform>
            <numerusform>
Les fichiers restent tels quels et leurs numéros ne sont jamais donnés à d&apos;autres inserts ; une fois un fichier réparé, son insert revient à la prochaine ouverture du menu Panneau.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Insert Size</source>
        <translation>Taille de l&apos;insert</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajout de texte</translation>
    </message>
    <message>
        <source>Add Symbol</source>
        <translation>Ajout de symbole</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Ajout de filet</translation>
    </message>
    <message>
        <source>Fit to Insert</source>
        <translation>Ajustement à l&apos;insert</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Tout modifier</translation>
    </message>
</context>
<context>
    <name>Symbol</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Médical</translation>
    </message>
    <message>
        <source>Fire Emergency</source>
        <translation>Incendie</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>School/University</source>
        <translation>École/Université</translation>
    </message>
    <message>
        <source>EC Symbols</source>
        <translation>Symboles CE</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Arrow Down    RS-101</source>
        <translation>Flèche vers le bas    RS-101</translation>
    </message>
    <message>
        <source>Arrow Left    RS-102</source>
        <translation>Flèche vers la gauche    RS-102</translation>
    </message>
    <message>
        <source>Arrow Right    RS-103</source>
        <translation>Flèche vers la droite    RS-103</translation>
    </message>
    <message>
        <source>Arrow Up    RS-104</source>
        <translation>Flèche vers le haut    RS-104</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Do Not Enter    RS-110</source>
        <translation>Entrée interdite    RS-110</translation>
    </message>
    <message>
        <source>Entrance/Exit    RS-111</source>
        <translation>Entrée/Sortie    RS-111</translation>
    </message>
    <message>
        <source>Fire Exit    RS-120</source>
        <translation>Sortie de secours    RS-120</translation>
    </message>
    <message>
        <source>Handicapped    RS-130</source>
        <translation>Handicapés    RS-130</translation>
    </message>
    <message>
        <source>Men    RS-140</source>
        <translation>Hommes    RS-140</translation>
    </message>
    <message>
        <source>No Smoking    RS-150</source>
        <translation>Interdiction de fumer    RS-150</translation>
    </message>
    <message>
        <source>Restroom    RS-142</source>
        <translation>Toilettes    RS-142</translation>
    </message>
    <message>
        <source>Smoking    RS-151</source>
        <translation>Fumeurs    RS-151</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Stair    RS-160</source>
        <translation>Escalier    RS-160</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Women    RS-141</source>
        <translation>Femmes    RS-141</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Board Room</source>
        <translation>Salle du conseil</translation>
    </message>
    <message>
        <source>Escape Left</source>
        <translation>Évacuation à gauche</translation>
    </message>
    <message>
        <source>Escape Right</source>
        <translation>Évacuation à droite</translation>
    </message>
    <message>
        <source>Accessible Toilet</source>
        <translation>Toilettes accessibles</translation>
    </message>
    <message>
        <source>All-Gender Toilet</source>
        <translation>Toilettes mixtes</translation>
    </message>
    <message>
        <source>Arrow Down Left</source>
        <translation>Flèche en bas à gauche</translation>
    </message>
    <message>
        <source>Arrow Down Right</source>
        <translation>Flèche en bas à droite</translation>
    </message>
    <message>
        <source>Arrow Up Left</source>
        <translation>Flèche en haut à gauche</translation>
    </message>
    <message>
        <source>Arrow Up Right</source>
        <translation>Flèche en haut à droite</translation>
    </message>
    <message>
        <source>Electrical Hazard</source>
        <translation>Danger électrique</translation>
    </message>
    <message>
        <source>Exit Door</source>
        <translation>Porte de sortie</translation>
    </message>
    <message>
        <source>General Warning</source>
        <translation>Danger général</translation>
    </message>
    <message>
        <source>Stairs Down</source>
        <translation>Escalier descendant</translation>
    </message>
    <message>
        <source>Stairs Up</source>
        <translation>Escalier montant</translation>
    </message>
    <message>
        <source>Wet Floor</source>
        <translation>Sol glissant</translation>
    </message>
    <message>
        <source>Defibrillator</source>
        <translation>Défibrillateur</translation>
    </message>
    <message>
        <source>Eye Wash</source>
        <translation>Douche oculaire</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Premiers secours</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Hôpital</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Pharmacie</translation>
    </message>
    <message>
        <source>Stretcher</source>
        <translation>Civière</translation>
    </message>
    <message>
        <source>Assembly Point</source>
        <translation>Point de rassemblement</translation>
    </message>
    <message>
        <source>Emergency Telephone</source>
        <translation>Téléphone d&apos;urgence</translation>
    </message>
    <message>
        <source>Fire Alarm</source>
        <translation>Alarme incendie</translation>
    </message>
    <message>
        <source>Fire Blanket</source>
        <translation>Couverture anti-feu</translation>
    </message>
    <message>
        <source>Fire Extinguisher</source>
        <translation>Extincteur</translation>
    </message>
    <message>
        <source>Fire Hose</source>
        <translation>Robinet d&apos;incendie armé</translation>
    </message>
    <message>
        <source>No Lift in Fire</source>
        <translation>Ascenseur interdit en cas d&apos;incendie</translation>
    </message>
    <message>
        <source>Refuge Area</source>
        <translation>Espace d&apos;attente sécurisé</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>Vélo</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Escalator</source>
        <translation>Escalier mécanique</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Ascenseur</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parking</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>EV Charging</source>
        <translation>Recharge de véhicules électriques</translation>
    </message>
    <message>
        <source>Cafeteria</source>
        <translation>Cafétéria</translation>
    </message>
    <message>
        <source>Computer Room</source>
        <translation>Salle informatique</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratoire</translation>
    </message>
    <message>
        <source>Lecture Hall</source>
        <translation>Amphithéâtre</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Baby Change</source>
        <translation>Table à langer</translation>
    </message>
    <message>
        <source>Drinking Water</source>
        <translation>Eau potable</translation>
    </message>
    <message>
        <source>Hearing Loop</source>
        <translation>Boucle magnétique</translation>
    </message>
    <message>
        <source>Lockers</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>No Mobile Phones</source>
        <translation>Téléphones portables interdits</translation>
    </message>
    <message>
        <source>Recycling</source>
        <translation>Recyclage</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>Vidéosurveillance</translation>
    </message>
    <message>
        <source>No Food or Drink</source>
        <translation>Interdiction de manger et de boire</translation>
    </message>
    <message>
        <source>Staff Only</source>
        <translation>Réservé au personnel</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Waiting Room</source>
        <translation>Salle d&apos;attente</translation>
    </message>
    <message>
        <source>Mail Room</source>
        <translation>Salle du courrier</translation>
    </message>
    <message>
        <source>Quiet Room</source>
        <translation>Salle de repos</translation>
    </message>
    <message>
        <source>Parent Room</source>
        <translation>Espace parents</translation>
    </message>
    <message>
        <source>Safety Shower</source>
        <translation>Douche de sécurité</translation>
    </message>
    <message>
        <source>Hand Washing</source>
        <translation>Lavage des mains</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Douche</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>Kitchenette</source>
        <translation>Kitchenette</translation>
    </message>
    <message>
        <source>No Dogs</source>
        <translation>Chiens interdits</translation>
    </message>
</context>
</TS>
