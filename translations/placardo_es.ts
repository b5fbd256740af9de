<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Bar</name>
    <message>
        <source>&amp;Create Batch</source>
        <translation>&amp;Crear lote</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Install To Directory:</source>
        <translation>Instalar en la carpeta:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Copying File . . .</source>
        <translation>Copiando el archivo . . .</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Placardo Installing</source>
        <translation>Instalación de Placardo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>Co&amp;lor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Symbol Type:</source>
        <translation>Tipo de símbolo:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margen:</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Línea base:</translation>
    </message>
    <message>
        <source>&amp;Add Logo...</source>
        <translation>&amp;Añadir logotipo...</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Insert size</source>
        <translation>Tamaño del inserto</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Print the test sheet on a sheet of inserts. Where a cross misses its
insert&apos;s corner, measure from the cross to the corner: X to the right,
Y down (to the left and up are negative), and enter them here.</source>
        <translation>Imprima la hoja de prueba en una hoja de insertos. Donde una cruz no coincida
con la esquina de su inserto, mida de la cruz a la esquina: X hacia la derecha,
Y hacia abajo (hacia la izquierda y arriba son negativos), e introdúzcalos aquí.</translation>
    </message>
    <message>
        <source>Print &amp;Test Sheet</source>
        <translation>Imprimir hoja de &amp;prueba</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Choose Paper Print Position</source>
        <translation>Elija la posición de impresión en el papel</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Posición 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Posición 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Posición 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Posición 4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter Paper Print Position</source>
        <translation>Introduzca la posición de impresión en el papel</translation>
    </message>
    <message>
        <source>Paper Type</source>
        <translation>Tipo de papel</translation>
    </message>
    <message>
        <source>Orin Inserts</source>
        <translation>Insertos Orin</translation>
    </message>
    <message>
        <source>Seiko Legal</source>
        <translation>Seiko Legal</translation>
    </message>
    <message>
        <source>Set Cropped Lines</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Paper Source</source>
        <translation>Origen del papel</translation>
    </message>
    <message>
        <source>Paper Bin</source>
        <translation>Bandeja de papel</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Alimentación manual</translation>
    </message>
    <message>
        <source>Press Cancel to Abort</source>
        <translation>Pulse Cancelar para interrumpir</translation>
    </message>
    <message>
        <source>Select Batch Source</source>
        <translation>Elija el origen del lote</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Archivos:</translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation>&amp;Carpetas:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Add the &amp;bleed, 1/6 inch each way</source>
        <translation>Añadir el &amp;sangrado, 1/6 de pulgada por lado</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Delimitador:</translation>
    </message>
    <message>
        <source>The first rows of the file:</source>
        <translation>Las primeras filas del archivo:</translation>
    </message>
    <message>
        <source>The first row holds the column &amp;names</source>
        <translation>La primera fila contiene los &amp;nombres de las columnas</translation>
    </message>
    <message>
        <source>&amp;Text lines of the design:</source>
        <translation>&amp;Líneas de texto del diseño:</translation>
    </message>
    <message>
        <source>&amp;Filled from:</source>
        <translation>&amp;Rellenada desde:</translation>
    </message>
    <message>
        <source>P&amp;revious Sheet</source>
        <translation>Hoja &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Sheet</source>
        <translation>Hoja &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;All signs</source>
        <translation>&amp;Todos los letreros</translation>
    </message>
    <message>
        <source>&amp;Only signs:</source>
        <translation>&amp;Solo los letreros:</translation>
    </message>
    <message>
        <source>Only signs</source>
        <translation>Solo los letreros</translation>
    </message>
    <message>
        <source>as 3, 1-4,9 or 7- (to the end)</source>
        <translation>como 3, 1-4,9 o 7- (hasta el final)</translation>
    </message>
    <message>
        <source>&amp;Copies of each:</source>
        <translation>&amp;Copias de cada uno:</translation>
    </message>
    <message>
        <source>Co&amp;llate</source>
        <translation>Inte&amp;rcalar</translation>
    </message>
    <message>
        <source>&amp;Mirror each insert, to print on its back</source>
        <translation>Refle&amp;jar cada inserto, para imprimir en su reverso</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Teclas:</translation>
    </message>
    <message>
        <source>The arrow keys move the selected element by 1/100 inch, with Shift by 1/10.
Escape ends a paste&apos;s placement.
In a batch, Page Down and Page Up step through the signs.</source>
        <translation>Las teclas de flecha mueven el elemento seleccionado 1/100 de pulgada, con Mayús 1/10.
Escape termina la colocación de lo pegado.
En un lote, Av Pág y Re Pág recorren los letreros.</translation>
    </message>
    <message>
        <source>The settings, the working files of batches and the logos are kept in:</source>
        <translation>La configuración, los archivos de trabajo de los lotes y los logotipos se guardan en:</translation>
    </message>
    <message>
        <source>&amp;Manual Page</source>
        <translation>Página de &amp;manual</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Symbol Selection</source>
        <translation>Selección de símbolo</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Filete</translation>
    </message>
    <message>
        <source>Select Insert Size</source>
        <translation>Elija el tamaño del inserto</translation>
    </message>
    <message>
        <source>Page Alignment</source>
        <translation>Alineación de página</translation>
    </message>
    <message>
        <source>Print Position</source>
        <translation>Posición de impresión</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Batch Source</source>
        <translation>Origen del lote</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Columns of the CSV File</source>
        <translation>Columnas del archivo CSV</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print Batch</source>
        <translation>Imprimir lote</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Ayuda de Placardo</translation>
    </message>
    <message>
        <source>Its characters are &amp;in:</source>
        <translation>&amp;Codificación de caracteres:</translation>
    </message>
    <message>
        <source>Your &amp;parts:</source>
        <translation>S&amp;us insertos:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientación:</translation>
    </message>
    <message>
        <source>&amp;Insert:</source>
        <translation>&amp;Inserto:</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Cuadrícula:</translation>
    </message>
    <message>
        <source>O&amp;rigin:</source>
        <translation>O&amp;rigen:</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>Pa&amp;so:</translation>
    </message>
    <message>
        <source>or &amp;Corners:</source>
        <translation>o &amp;esquinas:</translation>
    </message>
    <message>
        <source>Ra&amp;dius:</source>
        <translation>Ra&amp;dio:</translation>
    </message>
    <message>
        <source>gLabels &amp;file:</source>
        <translation>Arc&amp;hivo gLabels:</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>P&amp;lantilla:</translation>
    </message>
    <message>
        <source>Read &amp;Template</source>
        <translation>Leer plan&amp;tilla</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>N&amp;ew Sign</source>
        <translation>Letrero nue&amp;vo</translation>
    </message>
    <message>
        <source>Encoding of the Data File</source>
        <translation>Codificación del archivo de datos</translation>
    </message>
    <message>
        <source>Custom Parts</source>
        <translation>Insertos personalizados</translation>
    </message>
    <message>
        <source>Co&amp;lours, at most:</source>
        <translation>Co&amp;lores, como máximo:</translation>
    </message>
    <message>
        <source>Add Logo</source>
        <translation>Añadir logotipo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Lote</translation>
    </message>
    <message>
        <source>&amp;New Batch...</source>
        <translation>&amp;Nuevo lote...</translation>
    </message>
    <message>
        <source>&amp;Open Batch...</source>
        <translation>&amp;Abrir lote...</translation>
    </message>
    <message>
        <source>&amp;Save Batch</source>
        <translation>&amp;Guardar lote</translation>
    </message>
    <message>
        <source>&amp;Save Batch As...</source>
        <translation>Guardar lote &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Close Batch</source>
        <translation>Ce&amp;rrar lote</translation>
    </message>
    <message>
        <source>&amp;Print Batch</source>
        <translation>&amp;Imprimir lote</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Page &amp;Alignment...</source>
        <translation>&amp;Alineación de página...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Exit Placardo</source>
        <translation>&amp;Salir de Placardo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Símbolo</translation>
    </message>
    <message>
        <source>&amp;Rule</source>
        <translation>&amp;Filete</translation>
    </message>
    <message>
        <source>&amp;UnDo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Edit All</source>
        <translation>Editar t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Estilo</translation>
    </message>
    <message>
        <source>&amp;Plain</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Ne&amp;grita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>B&amp;old Italic</source>
        <translation>Negrita c&amp;ursiva</translation>
    </message>
    <message>
        <source>Fit to &amp;Insert</source>
        <translation>&amp;Ajustar al inserto</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Letrero</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Foreground</source>
        <translation>&amp;Primer plano</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Pulgadas</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métrico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Placardo &amp;Help</source>
        <translation>&amp;Ayuda de Placardo</translation>
    </message>
    <message>
        <source>&amp;About Placardo</source>
        <translation>Acerca &amp;de Placardo</translation>
    </message>
    <message>
        <source>&amp;UnDo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Custom &amp;Parts...</source>
        <translation>Insertos &amp;personalizados...</translation>
    </message>
</context>
<context>
    <name>Placardo</name>
    <message>
        <source>No more signs!</source>
        <translation>¡No hay más letreros!</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Save Batch before closing?</source>
        <translation>¿Guardar el lote antes de cerrarlo?</translation>
    </message>
    <message>
        <source>Could not load format
The selected format was created for part:</source>
        <translation>No se pudo cargar el formato
El formato elegido se creó para el inserto:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 holds no signs; it opens with a new sign.</source>
        <translation>%1 no contiene letreros; se abre con un letrero nuevo.</translation>
    </message>
    <message>
        <source>The files opened last cannot be kept for the next start.

</source>
        <translation>Los últimos archivos abiertos no se pueden guardar para el próximo inicio.

</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list of files opened last.</source>
        <translation>%1 ya no existe; se quita de la lista de los últimos archivos abiertos.</translation>
    </message>
    <message>
        <source>Door and name plates, room numbers, notices and pictogram signs, designed on the screen and printed onto sheets of pre-cut inserts.</source>
        <translation>Placas de puerta y de nombre, números de sala, avisos y letreros con pictogramas, diseñados en pantalla e impresos en hojas de insertos precortados.</translation>
    </message>
    <message>
        <source>About Placardo</source>
        <translation>Acerca de Placardo</translation>
    </message>
    <message>
        <source>The %1 even at half its size.</source>
        <translation>Incluso a la mitad de su tamaño: %1.</translation>
    </message>
    <message>
        <source>The unit cannot be kept for the next start.

</source>
        <translation>La unidad no se puede guardar para el próximo inicio.

</translation>
    </message>
    <message>
        <source>No program on this computer shows manual pages. In a terminal, &quot;man placardo&quot; shows it.</source>
        <translation>Ningún programa de este equipo muestra páginas de manual. En un terminal, «man placardo» la muestra.</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Ayuda de Placardo</translation>
    </message>
    <message>
        <source>This sign shows a logo that is not in this computer&apos;s logo library. It is drawn as an outlined box; add the logo to show it.</source>
        <translation>Este letrero muestra un logotipo que no está en la biblioteca de logotipos de este equipo. Se dibuja como un recuadro; añada el logotipo para verlo.</translation>
    </message>
    <message>
        <source>Could not create more than 30 TEXT</source>
        <translation>No se pueden crear más de 30 líneas de texto</translation>
    </message>
    <message>
        <source>Could not create more than 10 SYMBOLS</source>
        <translation>No se pueden crear más de 10 símbolos</translation>
    </message>
    <message>
        <source>Could not create more than 5 RULES</source>
        <translation>No se pueden crear más de 5 filetes</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1. Set HOME, or PLACARDO_HOME to the directory that is to hold them.</source>
        <translation>La configuración no se puede guardar: %1. Defina HOME, o PLACARDO_HOME con la carpeta que debe contenerla.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Replace it with the batch in this editor?</source>
        <translation>%1 ha cambiado en el disco desde que se abrió. ¿Sustituirlo por el lote de este editor?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Save it as a batch file? No discards it; Cancel keeps it for the next start.</source>
        <translation>¿Guardarlo como archivo de lote? No lo descarta; Cancelar lo conserva para el próximo inicio.</translation>
    </message>
    <message>
        <source>Unsaved Batch</source>
        <translation>Lote sin guardar</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have lines that run past the insert as printed, the first: %1</source>
        <comment>%n sign has a line that runs past the insert as printed, the first: %1</comment>
        <translation>
            <numerusform>%n letrero tiene una línea que se sale del inserto al imprimir, el primero: %1</numerusform>
            <numerusform>%n letreros tienen líneas que se salen del inserto al imprimir, el primero: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs for %1 was found in %2, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign for %1 was found in %2, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>Se encontró en %2 un lote sin guardar de %n letrero para %1, dejado por un editor que no lo cerró.</numerusform>
            <numerusform>Se encontró en %2 un lote sin guardar de %n letreros para %1, dejado por un editor que no lo cerró.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs was found in %1, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign was found in %1, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>Se encontró en %1 un lote sin guardar de %n letrero, dejado por un editor que no lo cerró.</numerusform>
            <numerusform>Se encontró en %1 un lote sin guardar de %n letreros, dejado por un editor que no lo cerró.</numerusform>
        </translation>
    </message>
    <message>
        <source>No symbol</source>
        <translation>Ningún símbolo</translation>
    </message>
    <message>
        <source>Can not make a logo of %1:</source>
        <translation>No se puede crear un logotipo a partir de %1:</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Sign #</source>
        <translation>Letrero n.º </translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>Centered Point:</source>
        <translation>Punto central:</translation>
    </message>
    <message>
        <source>Right Margin:</source>
        <translation>Margen derecho:</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margen izquierdo:</translation>
    </message>
    <message>
        <source>BaseLine:</source>
        <translation>Línea base:</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>negrita</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>cursiva</translation>
    </message>
    <message>
        <source>bold italic</source>
        <translation>negrita cursiva</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 pulgadas</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Unknown symbol</source>
        <translation>Símbolo desconocido</translation>
    </message>
    <message>
        <source>Text line %1: %2, %3, %4</source>
        <translation>Línea de texto %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Symbol %1, %2 high</source>
        <translation>Símbolo %1, %2 de alto</translation>
    </message>
    <message>
        <source>Rule %1</source>
        <translation>Filete %1</translation>
    </message>
    <message>
        <source>%1 wide, %2 high</source>
        <translation>%1 de ancho, %2 de alto</translation>
    </message>
    <message>
        <source>Sign #%1 of %2</source>
        <translation>Letrero n.º %1 de %2</translation>
    </message>
    <message>
        <source>Sign #%1</source>
        <translation>Letrero n.º %1</translation>
    </message>
    <message>
        <source>at the right, %1 in</source>
        <translation>a la derecha, a %1 del borde</translation>
    </message>
    <message>
        <source>in the centre</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>centred %1 from the left</source>
        <translation>centrado a %1 de la izquierda</translation>
    </message>
    <message>
        <source>at the left, %1 in</source>
        <translation>a la izquierda, a %1 del borde</translation>
    </message>
    <message>
        <source>no text or symbol</source>
        <translation>ni texto ni símbolo</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Letrero</translation>
    </message>
    <message>
        <source>Click Mouse to Continue</source>
        <translation>Haga clic para continuar</translation>
    </message>
    <message>
        <source>Could not Open source file</source>
        <translation>No se pudo abrir el archivo de origen</translation>
    </message>
    <message>
        <source>Error while creating file
</source>
        <translation>Error al crear el archivo
</translation>
    </message>
    <message>
        <source>Out of System Memory...</source>
        <translation>Memoria del sistema agotada...</translation>
    </message>
    <message>
        <source>Failure in reading file...</source>
        <translation>Error al leer el archivo...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Error while writing file
</source>
        <translation>Error al escribir el archivo
</translation>
    </message>
    <message>
        <source>Please enter the directory to install to.</source>
        <translation>Introduzca la carpeta de instalación.</translation>
    </message>
    <message>
        <source>The directory must be a full path, starting with /.</source>
        <translation>La carpeta debe ser una ruta completa que empiece por /.</translation>
    </message>
    <message>
        <source>The directory name is longer than %1 characters.</source>
        <translation>El nombre de la carpeta tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The directory name must not contain control characters.</source>
        <translation>El nombre de la carpeta no debe contener caracteres de control.</translation>
    </message>
    <message>
        <source>Could not draw the program&apos;s icon</source>
        <translation>No se pudo dibujar el icono del programa</translation>
    </message>
    <message>
        <source>There is no home directory for the launcher entry; set HOME</source>
        <translation>No hay carpeta personal para el lanzador; defina HOME</translation>
    </message>
    <message>
        <source>Could not create the directory &apos;%1&apos;</source>
        <translation>No se pudo crear la carpeta «%1»</translation>
    </message>
    <message numerus="yes">
        <source>The batch holds %n signs.</source>
        <comment>The batch holds %n sign.</comment>
        <translation>
            <numerusform>El lote contiene %n letrero.</numerusform>
            <numerusform>El lote contiene %n letreros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Illegal x enter</source>
        <translation>Valor de X no válido</translation>
    </message>
    <message>
        <source>Illegal y enter</source>
        <translation>Valor de Y no válido</translation>
    </message>
    <message>
        <source>The sheet cannot be shown: </source>
        <translation>No se puede mostrar la hoja: </translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Hoja %1 de %2</translation>
    </message>
    <message>
        <source>The signs were not printed: </source>
        <translation>Los letreros no se imprimieron: </translation>
    </message>
    <message>
        <source>There is no printer, so the signs were printed into the PDF file
</source>
        <translation>No hay impresora, así que los letreros se imprimieron en el archivo PDF
</translation>
    </message>
    <message>
        <source>Placardo Print</source>
        <translation>Impresión de Placardo</translation>
    </message>
    <message>
        <source>The next free position of the sheet cannot be kept: </source>
        <translation>No se puede guardar la siguiente posición libre de la hoja: </translation>
    </message>
    <message numerus="yes">
        <source>%n signs would run off the paper, the first at %1.

Print anyway?</source>
        <comment>%n sign would run off the paper, the first at %1.

Print anyway?</comment>
        <translation>
            <numerusform>%n letrero se saldría del papel, el primero en %1.

¿Imprimir de todos modos?</numerusform>
            <numerusform>%n letreros se saldrían del papel, el primero en %1.

¿Imprimir de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is open in another editor too. Saving it in either asks first when the other has saved it meanwhile.</source>
        <translation>%1 también está abierto en otro editor. Al guardarlo en cualquiera de los dos se pregunta antes si el otro lo ha guardado entretanto.</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>Row 1 names the columns; the rows below it become signs.</source>
        <translation>La fila 1 da nombre a las columnas; las filas siguientes se convierten en letreros.</translation>
    </message>
    <message>
        <source>Every row becomes a sign, row 1 too.</source>
        <translation>Cada fila se convierte en un letrero, también la fila 1.</translation>
    </message>
    <message>
        <source>(the design&apos;s text)</source>
        <translation>(texto del diseño)</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Línea %1: </translation>
    </message>
    <message>
        <source>the design&apos;s text</source>
        <translation>texto del diseño</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>No se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>¿Sobrescribir %1?</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Can not open file: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>Can not create file!
</source>
        <translation>¡No se puede crear el archivo!
</translation>
    </message>
    <message>
        <source>Illegal top entered</source>
        <translation>Valor de arriba no válido</translation>
    </message>
    <message>
        <source>Illegal right entered</source>
        <translation>Valor de derecha no válido</translation>
    </message>
    <message>
        <source>Illegal left entered</source>
        <translation>Valor de izquierda no válido</translation>
    </message>
    <message>
        <source>Illegal bottom entered</source>
        <translation>Valor de abajo no válido</translation>
    </message>
    <message>
        <source>Illegal size entered</source>
        <translation>Tamaño no válido</translation>
    </message>
    <message>
        <source>Illegal margin entered</source>
        <translation>Margen no válido</translation>
    </message>
    <message>
        <source>Illegal baseline entered</source>
        <translation>Línea base no válida</translation>
    </message>
    <message>
        <source>Illegal size</source>
        <translation>Tamaño no válido</translation>
    </message>
    <message>
        <source>Illegal margin</source>
        <translation>Margen no válido</translation>
    </message>
    <message>
        <source>Illegal baseline</source>
        <translation>Línea base no válida</translation>
    </message>
    <message>
        <source>Sign %1 of the batch cannot be shown: %2.</source>
        <translation>El letrero %1 del lote no se puede mostrar: %2.</translation>
    </message>
    <message>
        <source>sign %1, %2</source>
        <translation>letrero %1, %2</translation>
    </message>
    <message>
        <source> an unknown part (%1)</source>
        <translation> un inserto desconocido (%1)</translation>
    </message>
    <message>
        <source>The batch cannot be opened: its first sign&apos;s %1.</source>
        <translation>No se puede abrir el lote; primer letrero: %1.</translation>
    </message>
    <message>
        <source>The %1: a code keeps its size, so that it scans.</source>
        <translation>Un código mantiene su tamaño para poder leerse: %1.</translation>
    </message>
    <message>
        <source>The face&apos;s long name leaves the sign no room for its lines&apos; characters beyond Windows-1252.</source>
        <translation>El nombre largo de la fuente no deja al letrero espacio para los caracteres de sus líneas fuera de Windows-1252.</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>Choose the part of the new sign first.</source>
        <translation>Elija primero el inserto del letrero nuevo.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>No se puede imprimir: %1.</translation>
    </message>
    <message>
        <source>The part cannot be kept: %1.</source>
        <translation>No se puede guardar el inserto: %1.</translation>
    </message>
    <message>
        <source>The template cannot be read: %1.</source>
        <translation>No se puede leer la plantilla: %1.</translation>
    </message>
    <message>
        <source>Choose the part to save first, or Add it.</source>
        <translation>Elija primero el inserto que guardar, o añádalo.</translation>
    </message>
    <message>
        <source>Choose the part to remove first.</source>
        <translation>Elija primero el inserto que quitar.</translation>
    </message>
    <message>
        <source>The sign has no room left for its lines&apos; characters beyond Windows-1252; shorten this line or another such line, or choose a face with a shorter name</source>
        <translation>El letrero no tiene más espacio para los caracteres de sus líneas fuera de Windows-1252; acorte esta línea u otra similar, o elija una fuente de nombre más corto</translation>
    </message>
    <message>
        <source>This line cannot be drawn as %1: %2.</source>
        <translation>Esta línea no se puede dibujar como %1: %2.</translation>
    </message>
    <message>
        <source>Signmaking</source>
        <translation>Software de</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>rotulación</translation>
    </message>
    <message>
        <source>    Version 3.0</source>
        <translation>    Versión 3.0</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, columna %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8.</source>
        <translation>%1 no está en UTF-8.</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have codes that will not scan, the first: %1</source>
        <comment>%n sign has a code that will not scan, the first: %1</comment>
        <translation>
            <numerusform>%n letrero tiene un código que no se podrá leer, el primero: %1</numerusform>
            <numerusform>%n letreros tienen códigos que no se podrán leer, el primero: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions of %1 on the sheet.</source>
        <comment>%n position of %1 on the sheet.</comment>
        <translation>
            <numerusform>%n posición de %1 en la hoja.</numerusform>
            <numerusform>%n posiciones de %1 en la hoja.</numerusform>
        </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>copies of each sign are a number from 1 to %1</source>
        <translation>las copias de cada letrero son un número de 1 a %1</translation>
    </message>
    <message>
        <source>margin now %1</source>
        <translation>margen actual %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, después %1</translation>
    </message>
    <message>
        <source>Failure in Access templete...
</source>
        <translation>Error al acceder a la plantilla...
</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n signs</source>
        <comment>%1: %2 of %n sign</comment>
        <translation>
            <numerusform>%1: %2 de %n letrero</numerusform>
            <numerusform>%1: %2 de %n letreros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n signs</source>
        <comment>%1: %n signs</comment>
        <translation>
            <numerusform>%1: %n letrero</numerusform>
            <numerusform>%1: %n letreros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It cannot be traced in %n colours: %1</source>
        <comment>It cannot be traced in %n colour: %1</comment>
        <translation>
            <numerusform>No se puede vectorizar en %n color: %1</numerusform>
            <numerusform>No se puede vectorizar en %n colores: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The logo as it will print</source>
        <translation>El logotipo tal como se imprimirá</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Ningún logotipo</translation>
    </message>
    <message numerus="yes">
        <source>Traced in %n colours, matching %1 % of its pixels. </source>
        <comment>Traced in %n colour, matching %1 % of its pixels. </comment>
        <translation>
            <numerusform>Vectorizado en %n color, coinciden el %1 % de sus píxeles. </numerusform>
            <numerusform>Vectorizado en %n colores, coinciden el %1 % de sus píxeles. </numerusform>
        </translation>
    </message>
    <message>
        <source>It prints as the picture looks.</source>
        <translation>Se imprime tal como se ve la imagen.</translation>
    </message>
    <message>
        <source>It prints otherwise than the picture looks:</source>
        <translation>Se imprime de forma distinta a como se ve la imagen:</translation>
    </message>
    <message>
        <source>Can not add the logo: %1.</source>
        <translation>No se puede añadir el logotipo: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Some part files cannot be read, and their parts are left out:

</source>
        <comment>A part file cannot be read, and its part is left out:

</comment>
        <translation>
            <numerusform>No se puede leer un archivo de inserto; su inserto queda fuera:

</numerusform>
            <numerusform>No se pueden leer algunos archivos de insertos; sus insertos quedan fuera:

</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more.
</source>
        <translation>... y %1 más.
</translation>
    </message>
    <message numerus="yes">
        <source>
The files are left as they are, and their numbers are never given to other parts; once a file is mended, its part is back the next time the Sign menu opens.</source>
        <comment>
The file is left as it is, and its number is never given to another part; once it is mended, its part is back the next time the Sign menu opens.</comment>
        <translation>
            <numerusform>
El archivo se deja como está y su número nunca se da a otro inserto; cuando se repare, su inserto volverá la próxima vez que se abra el menú Letrero.</numerusform>
            <numerusform>
Los archivos se dejan como están y sus números nunca se dan a otros insertos; cuando se repare un archivo, su inserto volverá la próxima vez que se abra el menú Letrero.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Insert Size</source>
        <translation>Tamaño del inserto</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add Symbol</source>
        <translation>Añadir símbolo</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Añadir filete</translation>
    </message>
    <message>
        <source>Fit to Insert</source>
        <translation>Ajustar al inserto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Editar todo</translation>
    </message>
</context>
<context>
    <name>Symbol</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medicina</translation>
    </message>
    <message>
        <source>Fire Emergency</source>
        <translation>Incendios</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>School/University</source>
        <translation>Escuela/Universidad</translation>
    </message>
    <message>
        <source>EC Symbols</source>
        <translation>Símbolos CE</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Arrow Down    RS-101</source>
        <translation>Flecha abajo    RS-101</translation>
    </message>
    <message>
        <source>Arrow Left    RS-102</source>
        <translation>Flecha izquierda    RS-102</translation>
    </message>
    <message>
        <source>Arrow Right    RS-103</source>
        <translation>Flecha derecha    RS-103</translation>
    </message>
    <message>
        <source>Arrow Up    RS-104</source>
        <translation>Flecha arriba    RS-104</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Do Not Enter    RS-110</source>
        <translation>Prohibido el paso    RS-110</translation>
    </message>
    <message>
        <source>Entrance/Exit    RS-111</source>
        <translation>Entrada/Salida    RS-111</translation>
    </message>
    <message>
        <source>Fire Exit    RS-120</source>
        <translation>Salida de emergencia    RS-120</translation>
    </message>
    <message>
        <source>Handicapped    RS-130</source>
        <translation>Minusválidos    RS-130</translation>
    </message>
    <message>
        <source>Men    RS-140</source>
        <translation>Caballeros    RS-140</translation>
    </message>
    <message>
        <source>No Smoking    RS-150</source>
        <translation>Prohibido fumar    RS-150</translation>
    </message>
    <message>
        <source>Restroom    RS-142</source>
        <translation>Aseos    RS-142</translation>
    </message>
    <message>
        <source>Smoking    RS-151</source>
        <translation>Zona de fumadores    RS-151</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Stair    RS-160</source>
        <translation>Escalera    RS-160</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Women    RS-141</source>
        <translation>Señoras    RS-141</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Board Room</source>
        <translation>Sala de juntas</translation>
    </message>
    <message>
        <source>Escape Left</source>
        <translation>Evacuación a la izquierda</translation>
    </message>
    <message>
        <source>Escape Right</source>
        <translation>Evacuación a la derecha</translation>
    </message>
    <message>
        <source>Accessible Toilet</source>
        <translation>Aseo accesible</translation>
    </message>
    <message>
        <source>All-Gender Toilet</source>
        <translation>Aseo para todos</translation>
    </message>
    <message>
        <source>Arrow Down Left</source>
        <translation>Flecha abajo a la izquierda</translation>
    </message>
    <message>
        <source>Arrow Down Right</source>
        <translation>Flecha abajo a la derecha</translation>
    </message>
    <message>
        <source>Arrow Up Left</source>
        <translation>Flecha arriba a la izquierda</translation>
    </message>
    <message>
        <source>Arrow Up Right</source>
        <translation>Flecha arriba a la derecha</translation>
    </message>
    <message>
        <source>Electrical Hazard</source>
        <translation>Riesgo eléctrico</translation>
    </message>
    <message>
        <source>Exit Door</source>
        <translation>Puerta de salida</translation>
    </message>
    <message>
        <source>General Warning</source>
        <translation>Advertencia general</translation>
    </message>
    <message>
        <source>Stairs Down</source>
        <translation>Escalera de bajada</translation>
    </message>
    <message>
        <source>Stairs Up</source>
        <translation>Escalera de subida</translation>
    </message>
    <message>
        <source>Wet Floor</source>
        <translation>Suelo mojado</translation>
    </message>
    <message>
        <source>Defibrillator</source>
        <translation>Desfibrilador</translation>
    </message>
    <message>
        <source>Eye Wash</source>
        <translation>Lavaojos</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Primeros auxilios</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Farmacia</translation>
    </message>
    <message>
        <source>Stretcher</source>
        <translation>Camilla</translation>
    </message>
    <message>
        <source>Assembly Point</source>
        <translation>Punto de encuentro</translation>
    </message>
    <message>
        <source>Emergency Telephone</source>
        <translation>Teléfono de emergencia</translation>
    </message>
    <message>
        <source>Fire Alarm</source>
        <translation>Alarma de incendios</translation>
    </message>
    <message>
        <source>Fire Blanket</source>
        <translation>Manta ignífuga</translation>
    </message>
    <message>
        <source>Fire Extinguisher</source>
        <translation>Extintor</translation>
    </message>
    <message>
        <source>Fire Hose</source>
        <translation>Manguera contra incendios</translation>
    </message>
    <message>
        <source>No Lift in Fire</source>
        <translation>No usar el ascensor en caso de incendio</translation>
    </message>
    <message>
        <source>Refuge Area</source>
        <translation>Zona de refugio</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>Bicicleta</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobús</translation>
    </message>
    <message>
        <source>Escalator</source>
        <translation>Escalera mecánica</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Ascensor</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Aparcamiento</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>EV Charging</source>
        <translation>Carga de vehículos eléctricos</translation>
    </message>
    <message>
        <source>Cafeteria</source>
        <translation>Cafetería</translation>
    </message>
    <message>
        <source>Computer Room</source>
        <translation>Sala de ordenadores</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <source>Lecture Hall</source>
        <translation>Aula magna</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Baby Change</source>
        <translation>Cambiador</translation>
    </message>
    <message>
        <source>Drinking Water</source>
        <translation>Agua potable</translation>
    </message>
    <message>
        <source>Hearing Loop</source>
        <translation>Bucle magnético</translation>
    </message>
    <message>
        <source>Lockers</source>
        <translation>Taquillas</translation>
    </message>
    <message>
        <source>No Mobile Phones</source>
        <translation>Prohibido el uso de móviles</translation>
    </message>
    <message>
        <source>Recycling</source>
        <translation>Reciclaje</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>Videovigilancia</translation>
    </message>
    <message>
        <source>No Food or Drink</source>
        <translation>Prohibido comer y beber</translation>
    </message>
    <message>
        <source>Staff Only</source>
        <translation>Solo personal autorizado</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Waiting Room</source>
        <translation>Sala de espera</translation>
    </message>
    <message>
        <source>Mail Room</source>
        <translation>Sala de correo</translation>
    </message>
    <message>
        <source>Quiet Room</source>
        <translation>Sala de silencio</translation>
    </message>
    <message>
        <source>Parent Room</source>
        <translation>Sala para padres</translation>
    </message>
    <message>
        <source>Safety Shower</source>
        <translation>Ducha de emergencia</translation>
    </message>
    <message>
        <source>Hand Washing</source>
        <translation>Lavado de manos</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Ducha</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurante</translation>
    </message>
    <message>
        <source>Kitchenette</source>
        <translation>Cocina pequeña</translation>
    </message>
    <message>
        <source>No Dogs</source>
        <translation>Prohibidos los perros</translation>
    </message>
</context>
</TS>
