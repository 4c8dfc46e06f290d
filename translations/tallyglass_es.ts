<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutRow</name>
    <message>
        <source>Tallyglass is free and open source</source>
        <translation>Tallyglass es software libre y de código abierto</translation>
    </message>
    <message>
        <source>If it saves you a surprise bill, you can sponsor its development.</source>
        <translation>Si te ahorra una factura inesperada, puedes patrocinar su desarrollo.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Patrocinar</translation>
    </message>
</context>
<context>
    <name>AccountMenu</name>
    <message>
        <source>Switch account</source>
        <translation>Cambiar de cuenta</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>Añadir cuenta…</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>Cuenta: %1</translation>
    </message>
</context>
<context>
    <name>AccountPoller</name>
    <message>
        <source>Not refreshed since the start yet.</source>
        <translation>Aún sin actualizar desde el inicio.</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Cloudflare</source>
        <translation>Cloudflare</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>Añadir cuenta…</translation>
    </message>
    <message>
        <source>Forget this account and its token</source>
        <translation>Olvidar esta cuenta y su token</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Worker</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Billing cycle starts on</source>
        <translation>El ciclo de facturación empieza el</translation>
    </message>
    <message>
        <source>As on your Cloudflare invoice</source>
        <translation>Como en tu factura de Cloudflare</translation>
    </message>
</context>
<context>
    <name>AccountToken</name>
    <message>
        <source>%1: cannot read the token: %2</source>
        <translation>%1: no se puede leer el token: %2</translation>
    </message>
    <message>
        <source>%1: the token is not in a plain file.</source>
        <translation>%1: el token no está en un archivo normal.</translation>
    </message>
    <message>
        <source>%1: the token file may be read by others; make it its user&apos;s alone (chmod 600).</source>
        <translation>%1: otros pueden leer el archivo del token; haz que solo su usuario pueda leerlo (chmod 600).</translation>
    </message>
    <message>
        <source>%1: the file does not hold a token.</source>
        <translation>%1: el archivo no contiene un token.</translation>
    </message>
    <message>
        <source>The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>No se puede leer la credencial %1: CREDENTIALS_DIRECTORY no está definida.</translation>
    </message>
    <message>
        <source>No token is stored for the account %1; connect it with tallyglass-cli connect.</source>
        <translation>No hay ningún token guardado para la cuenta %1; conéctala con tallyglass-cli connect.</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de cuenta</translation>
    </message>
    <message>
        <source>A Worker without recent traffic</source>
        <translation>Un Worker sin tráfico reciente</translation>
    </message>
    <message>
        <source>Other Worker name</source>
        <translation>Otro nombre de Worker</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Abrir el panel de Cloudflare</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Plegado</translation>
    </message>
</context>
<context>
    <name>AlertNotes</name>
    <message>
        <source>this month&apos;s included amount</source>
        <translation>la cantidad incluida de este mes</translation>
    </message>
    <message>
        <source>this month&apos;s free allowance</source>
        <translation>la asignación gratuita de este mes</translation>
    </message>
    <message>
        <source>today&apos;s limit</source>
        <translation>la cuota de hoy</translation>
    </message>
    <message>
        <source>%1 passed %2</source>
        <translation>%1 superó %2</translation>
    </message>
    <message>
        <source>%1 reached %2</source>
        <translation>%1 alcanzó %2</translation>
    </message>
    <message>
        <source>%1 at %2 of %3</source>
        <translation>%1 al %2 de %3</translation>
    </message>
    <message>
        <source> Cloudflare bills %1 past it.</source>
        <translation> Cloudflare factura %1 a partir de ahí.</translation>
    </message>
    <message>
        <source> Past it, Cloudflare bills %1.</source>
        <translation> A partir de ahí, Cloudflare factura %1.</translation>
    </message>
    <message>
        <source> Cloudflare refuses more until the 00:00 UTC reset, in %1.</source>
        <translation> Cloudflare rechaza más hasta el reinicio de las 00:00 UTC, dentro de %1.</translation>
    </message>
    <message>
        <source> The limit resets at 00:00 UTC, in %1.</source>
        <translation> El límite se reinicia a las 00:00 UTC, dentro de %1.</translation>
    </message>
    <message>
        <source>the included %1</source>
        <translation>la cantidad incluida de %1</translation>
    </message>
    <message>
        <source> At this pace you&apos;ll reach %1 in %2.</source>
        <translation> A este ritmo llegarás a %1 en %2.</translation>
    </message>
    <message>
        <source> At this pace that&apos;s about %1 an hour.</source>
        <translation> A este ritmo son unos %1 por hora.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 de %2.</translation>
    </message>
    <message>
        <source>Estimated charges passed %1</source>
        <translation>Los cargos estimados superaron %1</translation>
    </message>
    <message>
        <source>About %1 past your plan&apos;s included usage this month, by Tallyglass&apos;s estimate.</source>
        <translation>Unos %1 por encima del uso incluido en tu plan este mes, según la estimación de Tallyglass.</translation>
    </message>
    <message>
        <source>Charges on pace to pass %1</source>
        <translation>Los cargos van camino de superar %1</translation>
    </message>
    <message>
        <source>At this pace, charges pass your %1 budget around %2.</source>
        <translation>A este ritmo, los cargos superarán tu presupuesto de %1 hacia el %2.</translation>
    </message>
    <message>
        <source>%1 per thousand</source>
        <translation>%1 por mil</translation>
    </message>
    <message>
        <source>%1 per million</source>
        <translation>%1 por millón</translation>
    </message>
    <message>
        <source>About %1 an hour, %2× its rate over the last day.</source>
        <translation>Unos %1 por hora, %2× su ritmo del último día.</translation>
    </message>
    <message>
        <source>About %1 an hour, up from none over the last day.</source>
        <translation>Unos %1 por hora, frente a nada en el último día.</translation>
    </message>
    <message>
        <source>Unusual spike in %1</source>
        <translation>Pico inusual en %1</translation>
    </message>
    <message>
        <source>%1 per hour</source>
        <translation>%1 por hora</translation>
    </message>
</context>
<context>
    <name>AlertsSection</name>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Checked every 15 minutes while Tallyglass is running, so keep Launch at login on. Click a notification to open the Cloudflare dashboard.</source>
        <translation>Se comprueba cada 15 minutos mientras Tallyglass está en marcha, así que deja activado «Abrir al iniciar sesión». Haz clic en una notificación para abrir el panel de Cloudflare.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Notificaciones de aviso temprano</translation>
    </message>
    <message>
        <source>Warn at</source>
        <translation>Avisar al</translation>
    </message>
    <message>
        <source>Warn when estimated charges pass</source>
        <translation>Avisar cuando los cargos estimados superen</translation>
    </message>
    <message>
        <source>Unusual spikes</source>
        <translation>Picos inusuales</translation>
    </message>
    <message>
        <source>A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.</source>
        <translation>Una métrica a 10× su ritmo habitual durante media hora, como un bucle de alarmas desbocado de un Durable Object.</translation>
    </message>
    <message>
        <source>No notification service answers, so Tallyglass can&apos;t show notifications.</source>
        <translation>Ningún servicio de notificaciones responde, así que Tallyglass no puede mostrar notificaciones.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Enviar notificación de prueba</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Cloudflare&apos;s answer was not valid JSON.</source>
        <translation>La respuesta de Cloudflare no era JSON válido.</translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1 with %2 instead of JSON.</source>
        <translation>Cloudflare respondió HTTP %1 con %2 en lugar de JSON.</translation>
    </message>
    <message>
        <source>GraphQL error</source>
        <translation>Error de GraphQL</translation>
    </message>
    <message>
        <source>Unexpected response for %1</source>
        <translation>Respuesta inesperada para %1</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer held no account list.</source>
        <translation>La respuesta de Cloudflare no contenía ninguna lista de cuentas.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer listed no account with a valid ID.</source>
        <translation>La respuesta de Cloudflare no incluía ninguna cuenta con un ID válido.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was not in a known shape.</source>
        <translation>La respuesta de facturación de Cloudflare no tenía una forma conocida.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was an error.</source>
        <translation>La respuesta de facturación de Cloudflare fue un error.</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Worker requests</source>
        <translation>Solicitudes de Worker</translation>
    </message>
    <message>
        <source>Worker CPU ms</source>
        <translation>CPU de Worker ms</translation>
    </message>
    <message>
        <source>Worker errors</source>
        <translation>Errores de Worker</translation>
    </message>
    <message>
        <source>DO requests</source>
        <translation>Solicitudes de DO</translation>
    </message>
    <message>
        <source>DO duration GB-s</source>
        <translation>Duración de DO GB-s</translation>
    </message>
    <message>
        <source>DO rows read</source>
        <translation>Filas leídas de DO</translation>
    </message>
    <message>
        <source>DO rows written</source>
        <translation>Filas escritas de DO</translation>
    </message>
    <message>
        <source>DO storage</source>
        <translation>Almacenamiento de DO</translation>
    </message>
    <message>
        <source>KV reads</source>
        <translation>Lecturas de KV</translation>
    </message>
    <message>
        <source>KV writes</source>
        <translation>Escrituras de KV</translation>
    </message>
    <message>
        <source>KV deletes</source>
        <translation>Borrados de KV</translation>
    </message>
    <message>
        <source>KV lists</source>
        <translation>Listados de KV</translation>
    </message>
    <message>
        <source>KV storage</source>
        <translation>Almacenamiento de KV</translation>
    </message>
    <message>
        <source>D1 rows read</source>
        <translation>Filas leídas de D1</translation>
    </message>
    <message>
        <source>D1 rows written</source>
        <translation>Filas escritas de D1</translation>
    </message>
    <message>
        <source>D1 storage</source>
        <translation>Almacenamiento de D1</translation>
    </message>
    <message>
        <source>Workers AI neurons</source>
        <translation>Neuronas de Workers AI</translation>
    </message>
    <message>
        <source>R2 storage</source>
        <translation>Almacenamiento de R2</translation>
    </message>
    <message>
        <source>R2 Class A ops</source>
        <translation>Operaciones R2 clase A</translation>
    </message>
    <message>
        <source>R2 Class B ops</source>
        <translation>Operaciones R2 clase B</translation>
    </message>
    <message>
        <source>Queues operations</source>
        <translation>Operaciones de Queues</translation>
    </message>
    <message>
        <source>Vector dims queried</source>
        <translation>Dim. vectoriales consultadas</translation>
    </message>
    <message>
        <source>Vector dims stored</source>
        <translation>Dim. vectoriales almacenadas</translation>
    </message>
    <message>
        <source>Workflows steps</source>
        <translation>Pasos de Workflows</translation>
    </message>
    <message>
        <source>Workflows storage</source>
        <translation>Almacenamiento de Workflows</translation>
    </message>
    <message>
        <source>Browser Run hours</source>
        <translation>Horas de Browser Run</translation>
    </message>
    <message>
        <source>Containers egress</source>
        <translation>Salida de Containers</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>The request to Cloudflare was cancelled.</source>
        <translation>La solicitud a Cloudflare se canceló.</translation>
    </message>
    <message numerus="yes">
        <source>Cloudflare&apos;s rate limit was reached; trying again in %n min.</source>
        <translation>
            <numerusform>Se alcanzó el límite de solicitudes de Cloudflare; se reintentará en %n min.</numerusform>
            <numerusform>Se alcanzó el límite de solicitudes de Cloudflare; se reintentará en %n min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1.</source>
        <translation>Cloudflare respondió HTTP %1.</translation>
    </message>
    <message>
        <source>Connect your Cloudflare account in Tallyglass.</source>
        <translation>Conecta tu cuenta de Cloudflare en Tallyglass.</translation>
    </message>
    <message>
        <source>The account ID should be 32 hex characters.</source>
        <translation>El ID de cuenta debe tener 32 caracteres hexadecimales.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>always ask Cloudflare</source>
        <translation>preguntar siempre a Cloudflare</translation>
    </message>
    <message>
        <source>show a stored reading younger than this (default 840)</source>
        <translation>mostrar una lectura guardada más reciente que esto (840 por defecto)</translation>
    </message>
    <message>
        <source>judge against this plan, for this run only</source>
        <translation>juzgar según este plan, solo en esta ejecución</translation>
    </message>
    <message>
        <source>measure this Worker, for this run only</source>
        <translation>medir este Worker, solo en esta ejecución</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID in the environment, when set, are used
for this run instead of the connected account; they are never saved.

Exit status:
  0   fine
  1   the refresh failed (network, Cloudflare&apos;s answer, the keyring, configuration)
  2   not connected
  64  bad usage
</source>
        <translation>CLOUDFLARE_API_TOKEN y CLOUDFLARE_ACCOUNT_ID en el entorno, si están definidas, se usan
en esta ejecución en lugar de la cuenta conectada; nunca se guardan.

Estado de salida:
  0   todo bien
  1   la actualización falló (red, respuesta de Cloudflare, llavero, configuración)
  2   sin conectar
  64  uso incorrecto
</translation>
    </message>
    <message>
        <source>the refresh result as one JSON document</source>
        <translation>el resultado de la actualización como un documento JSON</translation>
    </message>
    <message>
        <source>one line of JSON for a status bar&apos;s custom module</source>
        <translation>una línea de JSON para el módulo personalizado de una barra de estado</translation>
    </message>
    <message>
        <source>Prometheus text format, for node_exporter&apos;s textfile collector</source>
        <translation>formato de texto de Prometheus, para el textfile collector de node_exporter</translation>
    </message>
    <message>
        <source>show usage (--json, --waybar, --prometheus; --force to refetch)</source>
        <translation>mostrar el uso (--json, --waybar, --prometheus; --force para volver a pedirlo)</translation>
    </message>
    <message>
        <source>Shows today&apos;s and this month&apos;s usage of the current account against its plan,
and where the bill or the fullest metric is headed by the billing cycle&apos;s end.
A stored reading younger than --min-age seconds (default 840) is shown without asking
Cloudflare; --force always asks.
</source>
        <translation>Muestra el uso de hoy y de este mes de la cuenta actual frente a su plan,
y hacia dónde van la factura o la métrica más llena al final del ciclo de facturación.
Una lectura guardada más reciente que --min-age segundos (840 por defecto) se muestra sin
preguntar a Cloudflare; --force pregunta siempre.
</translation>
    </message>
    <message>
        <source>the days as one JSON document</source>
        <translation>los días como un documento JSON</translation>
    </message>
    <message>
        <source>one metric&apos;s figure for each day</source>
        <translation>el valor de una métrica para cada día</translation>
    </message>
    <message>
        <source>Shows one metric&apos;s figure for each UTC day, from the billing cycle&apos;s start (or the
first day the stored readings hold) to today, and a sparkline of them. On the free
plan each day&apos;s share of the daily limit is shown too. ROW is one of the ids below;
without it, the metric closest to its limit. The reading is taken as status takes it.
</source>
        <translation>Muestra el valor de una métrica para cada día UTC, desde el inicio del ciclo de facturación (o el
primer día de las lecturas guardadas) hasta hoy, y un minigráfico de ellos. En el plan gratuito
también se muestra la parte del límite diario de cada día. ROW es uno de los ID de abajo;
sin él, la métrica más cercana a su límite. La lectura se toma igual que en status.
</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>set the plan and the billing cycle&apos;s start</source>
        <translation>definir el plan y el inicio del ciclo de facturación</translation>
    </message>
    <message>
        <source>the day of the month the billing cycle starts on, 1 to 28</source>
        <translation>el día del mes en que empieza el ciclo de facturación, de 1 a 28</translation>
    </message>
    <message>
        <source>Sets the Workers plan usage is judged against, the day of the month the account&apos;s
billing cycle starts on (the day its Workers Paid subscription began; default 1),
or both. The month&apos;s readings and the pace run over that cycle. Without free or
paid the plan stays as it is.
</source>
        <translation>Define el plan de Workers con el que se juzga el uso, el día del mes en que empieza el ciclo
de facturación de la cuenta (el día en que empezó su suscripción a Workers Paid; 1 por
defecto), o ambos. Las lecturas del mes y el ritmo abarcan ese ciclo. Sin free ni paid
el plan queda como está.
</translation>
    </message>
    <message>
        <source>connect an account with an API token read from standard input</source>
        <translation>conectar una cuenta con un token de API leído de la entrada estándar</translation>
    </message>
    <message>
        <source>the Account ID, or a dashboard URL that contains it</source>
        <translation>el ID de cuenta, o una URL del panel que lo contenga</translation>
    </message>
    <message>
        <source>list, switch or remove remembered accounts</source>
        <translation>listar, cambiar o quitar cuentas recordadas</translation>
    </message>
    <message>
        <source>Lists the remembered accounts (the current one marked with *), makes another one current,
or forgets one and its token.
</source>
        <translation>Lista las cuentas recordadas (la actual marcada con *), hace actual otra,
o olvida una y su token.
</translation>
    </message>
    <message>
        <source>measure one Worker, or --all</source>
        <translation>medir un solo Worker, o --all</translation>
    </message>
    <message>
        <source>measure all Workers again</source>
        <translation>medir de nuevo todos los Workers</translation>
    </message>
    <message>
        <source>Measures the Worker metrics for one Worker only, or for all Workers again.
</source>
        <translation>Mide las métricas de Worker de un solo Worker, o de nuevo de todos los Workers.
</translation>
    </message>
    <message>
        <source>list the Workers of the last seven days</source>
        <translation>listar los Workers de los últimos siete días</translation>
    </message>
    <message>
        <source>Lists the current account&apos;s Workers of the last seven days, busiest first.
CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.
</source>
        <translation>Lista los Workers de la cuenta actual de los últimos siete días, los más activos primero.
CLOUDFLARE_API_TOKEN y CLOUDFLARE_ACCOUNT_ID funcionan igual que en status.
</translation>
    </message>
    <message>
        <source>show the limits and prices</source>
        <translation>mostrar los límites y precios</translation>
    </message>
    <message>
        <source>Shows the limits and prices usage is judged by.
</source>
        <translation>Muestra los límites y precios con los que se juzga el uso.
</translation>
    </message>
    <message>
        <source>keep API tokens in the keyring or in a file only you can read</source>
        <translation>guardar los tokens de API en el llavero o en un archivo que solo tú puedes leer</translation>
    </message>
    <message>
        <source>Says where API tokens are kept, or chooses: the desktop&apos;s keyring (Secret Service, the
default), or a file in the settings folder that only you can read, for machines
without a keyring. No token moves; connect again after a change.
</source>
        <translation>Indica dónde se guardan los tokens de API, o elige: el llavero del escritorio (Secret Service, por
defecto), o un archivo de la carpeta de ajustes que solo tú puedes leer, para equipos
sin llavero. Ningún token se mueve; vuelve a conectar tras un cambio.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;. See &apos;tallyglass-cli %1 --help&apos;.</source>
        <translation>%1: argumento inesperado «%2». Consulta «tallyglass-cli %1 --help».</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <source>--min-age needs a number of seconds.</source>
        <translation>--min-age necesita un número de segundos.</translation>
    </message>
    <message>
        <source>%1: give --force or --min-age once.</source>
        <translation>%1: indica --force o --min-age una sola vez.</translation>
    </message>
    <message>
        <source>%1: --min-age needs a number of seconds, 0 or more, not &apos;%2&apos;.</source>
        <translation>%1: --min-age necesita un número de segundos, 0 o más, no «%2».</translation>
    </message>
    <message>
        <source>%1: --%2 needs a value.</source>
        <translation>%1: --%2 necesita un valor.</translation>
    </message>
    <message>
        <source>%1: unknown plan &apos;%2&apos;; use free or paid.</source>
        <translation>%1: plan desconocido «%2»; usa free o paid.</translation>
    </message>
    <message>
        <source>status: choose one of --json, --waybar and --prometheus.</source>
        <translation>status: elige una de --json, --waybar y --prometheus.</translation>
    </message>
    <message>
        <source>history: give --json once.</source>
        <translation>history: indica --json una sola vez.</translation>
    </message>
    <message>
        <source>history: unknown row &apos;%1&apos;; use one of %2.</source>
        <translation>history: fila desconocida «%1»; usa una de %2.</translation>
    </message>
    <message>
        <source>--account-id needs the Account ID.</source>
        <translation>--account-id necesita el ID de cuenta.</translation>
    </message>
    <message>
        <source>connect: the only option is --account-id; the token is read from standard input.</source>
        <translation>connect: la única opción es --account-id; el token se lee de la entrada estándar.</translation>
    </message>
    <message>
        <source>accounts %1: which account? Give its ID.</source>
        <translation>accounts %1: ¿qué cuenta? Indica su ID.</translation>
    </message>
    <message>
        <source>--cycle-day needs a day of the month from %1 to %2.</source>
        <translation>--cycle-day necesita un día del mes de %1 a %2.</translation>
    </message>
    <message>
        <source>plan: give one plan, free or paid, or --cycle-day DAY, or both.</source>
        <translation>plan: indica un plan, free o paid, o --cycle-day DÍA, o ambos.</translation>
    </message>
    <message>
        <source>plan: give --cycle-day once.</source>
        <translation>plan: indica --cycle-day una sola vez.</translation>
    </message>
    <message>
        <source>plan: unknown plan &apos;%1&apos;; use free or paid.</source>
        <translation>plan: plan desconocido «%1»; usa free o paid.</translation>
    </message>
    <message>
        <source>plan: --cycle-day needs a day of the month from %1 to %2, not &apos;%3&apos;.</source>
        <translation>plan: --cycle-day necesita un día del mes de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>worker: give one Worker name, or --all.</source>
        <translation>worker: indica un nombre de Worker, o --all.</translation>
    </message>
    <message>
        <source>tokens: choose keyring or file.</source>
        <translation>tokens: elige keyring o file.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Usage: tallyglass-cli COMMAND [OPTIONS]

Cloudflare Workers usage against your plan&apos;s limits, today and this month.

Commands:
%1
Run &apos;tallyglass-cli COMMAND --help&apos; for a command&apos;s options.
Settings live under $XDG_CONFIG_HOME/tallyglass; TALLYGLASS_RESOURCE_DIR names another
folder holding Info.json and Limits.json.
</source>
        <translation>Uso: tallyglass-cli ORDEN [OPCIONES]

El uso de Cloudflare Workers frente a los límites de tu plan, hoy y este mes.

Órdenes:
%1
Ejecuta «tallyglass-cli ORDEN --help» para ver las opciones de una orden.
Los ajustes están en $XDG_CONFIG_HOME/tallyglass; TALLYGLASS_RESOURCE_DIR indica otra
carpeta con Info.json y Limits.json.
</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Run &apos;tallyglass-cli --help&apos; for the list.</source>
        <translation>Orden desconocida «%1». Ejecuta «tallyglass-cli --help» para ver la lista.</translation>
    </message>
    <message>
        <source>Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the
accounts it can see and remembers them. A token that cannot list its accounts needs
--account-id with the Account ID, or any dashboard URL that contains it. Billing, read
is optional: with it, the paid plan&apos;s status shows what Cloudflare has billed too.
</source>
        <translation>Lee un token de API de Cloudflare (Account Analytics, lectura) de la entrada estándar, encuentra
las cuentas que puede ver y las recuerda. Un token que no puede listar sus cuentas necesita
--account-id con el ID de cuenta, o cualquier URL del panel que lo contenga. Billing, lectura
es opcional: con él, el estado del plan de pago muestra también lo que Cloudflare ha facturado.
</translation>
    </message>
    <message>
        <source>serve many accounts&apos; usage to Prometheus</source>
        <translation>servir el uso de muchas cuentas a Prometheus</translation>
    </message>
    <message>
        <source>the accounts to measure (JSON)</source>
        <translation>las cuentas que medir (JSON)</translation>
    </message>
    <message>
        <source>where to listen (default 127.0.0.1:10150)</source>
        <translation>dónde escuchar (127.0.0.1:10150 por defecto)</translation>
    </message>
    <message>
        <source>Serves the usage of the configuration&apos;s accounts at /metrics for Prometheus,
refreshing each in the background at the configured interval. A scrape never
queries Cloudflare. See the README&apos;s section for teams for the file&apos;s keys.
</source>
        <translation>Sirve el uso de las cuentas de la configuración en /metrics para Prometheus,
actualizando cada una en segundo plano con el intervalo configurado. Un scrape
nunca consulta a Cloudflare. Las claves del archivo están en la sección para
equipos del README.
</translation>
    </message>
    <message>
        <source>serve: give the configuration with --config FILE.</source>
        <translation>serve: indica la configuración con --config FILE.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Not connected. Run tallyglass-cli connect.</source>
        <translation>Sin conectar. Ejecuta tallyglass-cli connect.</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>todos los Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>cycle from day %1</source>
        <translation>ciclo desde el día %1</translation>
    </message>
    <message>
        <source>accounts %1: no remembered account has the ID &apos;%2&apos;. Run tallyglass-cli accounts for the list.</source>
        <translation>accounts %1: ninguna cuenta recordada tiene el ID «%2». Ejecuta tallyglass-cli accounts para ver la lista.</translation>
    </message>
    <message>
        <source>history: the stored reading has no such row; &apos;tallyglass-cli history --force&apos; fetches every row.</source>
        <translation>history: la lectura guardada no tiene esa fila; «tallyglass-cli history --force» obtiene todas las filas.</translation>
    </message>
    <message>
        <source>connect: no token on standard input.</source>
        <translation>connect: no hay token en la entrada estándar.</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Pass --account-id with your Account ID, or any dashboard URL that contains it.</source>
        <translation>Este token no puede listar sus cuentas (es un token de usuario). Pasa --account-id con tu ID de cuenta, o cualquier URL del panel que lo contenga.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>El archivo de ajustes dañado se guardó como %1.</translation>
    </message>
    <message>
        <source>Connected:</source>
        <translation>Conectada:</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>Billing cycle: from day %1 of each month (the next one starts %2)</source>
        <translation>Ciclo de facturación: desde el día %1 de cada mes (el próximo empieza el %2)</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Todos los Workers</translation>
    </message>
    <message>
        <source>Worker: %1</source>
        <translation>Worker: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t list the Workers: %1</source>
        <translation>No se pudieron listar los Workers: %1</translation>
    </message>
    <message>
        <source>No Worker had requests in the last seven days.</source>
        <translation>Ningún Worker tuvo solicitudes en los últimos siete días.</translation>
    </message>
    <message>
        <source>Paste your Cloudflare API token: </source>
        <translation>Pega tu token de API de Cloudflare: </translation>
    </message>
</context>
<context>
    <name>ConnectFlow</name>
    <message>
        <source>Couldn&apos;t connect: %1</source>
        <translation>No se pudo conectar: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t contain a 32-character account ID.</source>
        <translation>Eso no contiene un ID de cuenta de 32 caracteres.</translation>
    </message>
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation>Crear un token de solo lectura</translation>
    </message>
    <message>
        <source>Create Token…</source>
        <translation>Crear token…</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>Pégalo aquí</translation>
    </message>
    <message>
        <source>The account and your Workers are found from the token.</source>
        <translation>La cuenta y tus Workers se encuentran a partir del token.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Or paste the token into this field</source>
        <translation>O pega el token en este campo</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Paste your Account ID, or any dashboard URL that contains it.</source>
        <translation>Este token no puede listar sus cuentas (es un token de usuario). Pega tu ID de cuenta, o cualquier URL del panel que lo contenga.</translation>
    </message>
    <message>
        <source>32 hex characters</source>
        <translation>32 caracteres hexadecimales</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de cuenta</translation>
    </message>
    <message>
        <source>Find it</source>
        <translation>Dónde encontrarlo</translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.</source>
        <translation>Abre Cloudflare con Account Analytics · Read seleccionado. Si quieres, añade Billing · Read para ver lo que Cloudflare ha facturado junto a la estimación. Elige tu cuenta, haz clic en Continue to summary → Create Token y luego en Copy.</translation>
    </message>
    <message>
        <source>Keep It in a File</source>
        <translation>Guardarlo en un archivo</translation>
    </message>
</context>
<context>
    <name>DisplayRules</name>
    <message>
        <source>Part of this figure could not be read: %1</source>
        <translation>Parte de esta cifra no se pudo leer: %1</translation>
    </message>
    <message>
        <source>Within plan</source>
        <translation>Dentro del plan</translation>
    </message>
    <message>
        <source>Estimated bill this month: about %1, including the %2 Workers Paid subscription.</source>
        <translation>Factura estimada este mes: unos %1, incluida la suscripción a Workers Paid de %2.</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 por encima</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>Límite alcanzado</translation>
    </message>
    <message>
        <source>Cloudflare billed %1</source>
        <translation>Cloudflare ha facturado %1</translation>
    </message>
    <message>
        <source>Cloudflare billed %1 for %2 – %3</source>
        <translation>Cloudflare ha facturado %1 del %2 al %3</translation>
    </message>
    <message>
        <source>Cloudflare billed %1; this estimate is 0.</source>
        <translation>Cloudflare ha facturado %1; esta estimación es 0.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 above this estimate.</source>
        <translation>Cloudflare ha facturado %1, %2 más que esta estimación.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 below this estimate.</source>
        <translation>Cloudflare ha facturado %1, %2 menos que esta estimación.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not read, limit %2</source>
        <translation>%1: sin leer, límite %2</translation>
    </message>
    <message>
        <source>under 1%</source>
        <translation>menos del 1 %</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s included amount, %3 of %4</source>
        <translation>%1: %2 de la cantidad incluida de este mes, %3 de %4</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s limit, %3 of %4</source>
        <translation>%1: %2 del límite de este mes, %3 de %4</translation>
    </message>
    <message>
        <source>%1: %2 of today&apos;s limit, %3 of %4</source>
        <translation>%1: %2 del límite de hoy, %3 de %4</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Updated now</source>
        <translation>Actualizado ahora</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n min. ago</source>
        <translation>
            <numerusform>Actualizado hace %n min</numerusform>
            <numerusform>Actualizado hace %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n hr. ago</source>
        <translation>
            <numerusform>Actualizado hace %n h</numerusform>
            <numerusform>Actualizado hace %n h</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation>Actualizado ayer</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n days ago</source>
        <translation>
            <numerusform>Actualizado hace %n día</numerusform>
            <numerusform>Actualizado hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>hace %n min</numerusform>
            <numerusform>hace %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <translation>
            <numerusform>hace %n h</numerusform>
            <numerusform>hace %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <translation>
            <numerusform>hace %n d</numerusform>
            <numerusform>hace %n d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExporterConfig</name>
    <message>
        <source>%1 is not an object.</source>
        <translation>%1 no es un objeto.</translation>
    </message>
    <message>
        <source>%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring instead.</source>
        <translation>%1 contiene un token; indica en su lugar tokenFile, tokenCredential o tokenKeyring.</translation>
    </message>
    <message>
        <source>%1 is not a key of an account.</source>
        <translation>%1 no es una clave de cuenta.</translation>
    </message>
    <message>
        <source>%1 is missing: give the account ID.</source>
        <translation>Falta %1: indica el ID de la cuenta.</translation>
    </message>
    <message>
        <source>%1 is not a 32-character account ID.</source>
        <translation>%1 no es un ID de cuenta de 32 caracteres.</translation>
    </message>
    <message>
        <source>%1 is not a string.</source>
        <translation>%1 no es una cadena.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 is not free or paid.</source>
        <translation>%1 no es free ni paid.</translation>
    </message>
    <message>
        <source>%1 is not a day of the month from 1 to 28.</source>
        <translation>%1 no es un día del mes del 1 al 28.</translation>
    </message>
    <message>
        <source>%1 is not an amount of US dollars.</source>
        <translation>%1 no es una cantidad en dólares estadounidenses.</translation>
    </message>
    <message>
        <source>%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.</source>
        <translation>%1 necesita exactamente una clave entre tokenFile, tokenCredential y tokenKeyring.</translation>
    </message>
    <message>
        <source>%1 is not a file&apos;s path.</source>
        <translation>%1 no es una ruta de archivo.</translation>
    </message>
    <message>
        <source>%1 is not a credential&apos;s name.</source>
        <translation>%1 no es un nombre de credencial.</translation>
    </message>
    <message>
        <source>%1 can only be true.</source>
        <translation>%1 solo puede ser true.</translation>
    </message>
    <message>
        <source>%1: cannot read the configuration: %2</source>
        <translation>%1: no se puede leer la configuración: %2</translation>
    </message>
    <message>
        <source>%1: the configuration is larger than 1 MiB.</source>
        <translation>%1: la configuración ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>not JSON: %1.</source>
        <translation>no es JSON: %1.</translation>
    </message>
    <message>
        <source>the configuration is not a JSON object.</source>
        <translation>la configuración no es un objeto JSON.</translation>
    </message>
    <message>
        <source>%1 is not a key of the configuration.</source>
        <translation>%1 no es una clave de la configuración.</translation>
    </message>
    <message>
        <source>intervalSeconds is not a number.</source>
        <translation>intervalSeconds no es un número.</translation>
    </message>
    <message>
        <source>intervalSeconds is below %1, the app&apos;s shortest refresh interval.</source>
        <translation>intervalSeconds es menor que %1, el intervalo de actualización más corto de la aplicación.</translation>
    </message>
    <message>
        <source>accounts is not a list of accounts.</source>
        <translation>accounts no es una lista de cuentas.</translation>
    </message>
    <message>
        <source>accounts lists more than %1 accounts.</source>
        <translation>accounts incluye más de %1 cuentas.</translation>
    </message>
    <message>
        <source>%1 repeats an account and Worker listed before.</source>
        <translation>%1 repite una cuenta y un Worker ya incluidos antes.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>%1. Couldn&apos;t refresh: %2</source>
        <translation>%1. No se pudo actualizar: %2</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Add %1, %2</source>
        <translation>Añadir %1, %2</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Show percentage in the tray</source>
        <translation>Mostrar el porcentaje en la bandeja</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Buscar ahora</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>HeadlineCard</name>
    <message>
        <source>Fullest</source>
        <translation>Más lleno</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Más lleno: %1</translation>
    </message>
</context>
<context>
    <name>Hero</name>
    <message>
        <source>Fullest</source>
        <translation>Más lleno</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Más lleno: %1</translation>
    </message>
</context>
<context>
    <name>HistoryFormat</name>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 no se pudo leer: %2</translation>
    </message>
    <message>
        <source>Cloudflare gave no figure.</source>
        <translation>Cloudflare no dio ninguna cifra.</translation>
    </message>
    <message>
        <source>the stored reading has no daily figures for %1; &apos;tallyglass-cli history --force&apos; fetches them.</source>
        <translation>la lectura guardada no tiene cifras diarias de %1; «tallyglass-cli history --force» las obtiene.</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>The Cloudflare API address is not a valid web address.</source>
        <translation>La dirección de la API de Cloudflare no es una dirección web válida.</translation>
    </message>
    <message>
        <source>Refusing to send the API token over plain HTTP to %1.</source>
        <translation>Se rechaza enviar el token de API por HTTP sin cifrar a %1.</translation>
    </message>
    <message>
        <source>Refusing to send the API token to %1, which is not an HTTPS address.</source>
        <translation>Se rechaza enviar el token de API a %1, que no es una dirección HTTPS.</translation>
    </message>
    <message>
        <source>Refusing to fetch %1: not an HTTPS address.</source>
        <translation>Se rechaza obtener %1: no es una dirección HTTPS.</translation>
    </message>
</context>
<context>
    <name>LimitsCommand</name>
    <message>
        <source>%1 neurons</source>
        <translation>%1 neuronas</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 are measured as the largest size seen;
Cloudflare bills the average over the month, so their overage is an upper bound.</source>
        <translation>%1 se miden por el mayor tamaño visto;
Cloudflare factura la media del mes, así que su exceso es un límite superior.</translation>
    </message>
    <message>
        <source>/mo</source>
        <translation>/mes</translation>
    </message>
    <message>
        <source>Limits and prices as of %1 (Workers Paid: %2 a month)</source>
        <translation>Límites y precios a %1 (Workers Paid: %2 al mes)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Free/day</source>
        <translation>Free/día</translation>
    </message>
    <message>
        <source>Paid/month</source>
        <translation>Paid/mes</translation>
    </message>
    <message>
        <source>Past included</source>
        <translation>Pasado lo incluido</translation>
    </message>
    <message>
        <source>%1: the free allowance is per month.</source>
        <translation>%1: la asignación gratuita es mensual.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>From Cloudflare&apos;s pricing pages:</source>
        <translation>De las páginas de precios de Cloudflare:</translation>
    </message>
</context>
<context>
    <name>MenuBarPanel</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>MetricsBlocks</name>
    <message>
        <source>Under 1% of plan</source>
        <translation>Menos del 1 % del plan</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>No se pudo actualizar: %1</translation>
    </message>
</context>
<context>
    <name>MetricsServer</name>
    <message>
        <source>Tallyglass exporter</source>
        <translation>Exportador de Tallyglass</translation>
    </message>
    <message>
        <source>Cloudflare Workers usage against each account&apos;s plan limits.</source>
        <translation>Uso de Cloudflare Workers frente a los límites del plan de cada cuenta.</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Métricas</translation>
    </message>
</context>
<context>
    <name>PaceRules</name>
    <message>
        <source>On pace for %1 by %2</source>
        <extracomment>%1 is a share of the limit (&quot;135%&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>Rumbo a %1 el %2</translation>
    </message>
    <message>
        <source>On pace for about %1 by %2</source>
        <extracomment>%1 is a whole US-dollar amount (&quot;$14&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>Rumbo a unos %1 el %2</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Connect your Cloudflare account</source>
        <translation>Conecta tu cuenta de Cloudflare</translation>
    </message>
    <message>
        <source>Create a read-only token and paste it: two steps.</source>
        <translation>Crea un token de solo lectura y pégalo: dos pasos.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Conectar…</translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation>Actualizando…</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Abrir el panel de Cloudflare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Salir de Tallyglass</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>RefreshButton</name>
    <message>
        <source>Refreshing…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>RefreshUsageIntent</name>
    <message>
        <source>Refresh Tallyglass</source>
        <translation>Actualizar Tallyglass</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The proxy</source>
        <translation>El proxy</translation>
    </message>
    <message>
        <source>The proxy at %1:%2</source>
        <translation>El proxy en %1:%2</translation>
    </message>
    <message>
        <source>%1 asks for a sign-in.</source>
        <translation>%1 pide iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 could not be reached.</source>
        <translation>No se pudo llegar a %1.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 cerró la conexión.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 falló.</translation>
    </message>
    <message>
        <source>The request to Cloudflare timed out.</source>
        <translation>La solicitud a Cloudflare agotó el tiempo de espera.</translation>
    </message>
    <message>
        <source>The answer from Cloudflare is larger than %1.</source>
        <translation>La respuesta de Cloudflare supera %1.</translation>
    </message>
    <message>
        <source>%1 could not reach Cloudflare.</source>
        <translation>%1 no pudo llegar a Cloudflare.</translation>
    </message>
    <message>
        <source>The answers from Cloudflare are larger than %1 in all.</source>
        <translation>Las respuestas de Cloudflare superan %1 en total.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&quot;%1&quot; is not a string.</source>
        <translation>«%1» no es una cadena.</translation>
    </message>
    <message>
        <source>&quot;CFUKeychainGroup&quot; is missing (&quot;&quot; keeps tokens in the settings file).</source>
        <translation>Falta «CFUKeychainGroup» (&quot;&quot; guarda los tokens en el archivo de ajustes).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>«%1» no es una dirección http o https.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use %1: %2</source>
        <translation>No se pudo usar %1: %2</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>no existe el archivo.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2).</source>
        <translation>JSON no válido (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>not a JSON object.</source>
        <translation>no es un objeto JSON.</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Couldn&apos;t list the accounts of CLOUDFLARE_API_TOKEN: %1</source>
        <translation>No se pudieron listar las cuentas de CLOUDFLARE_API_TOKEN: %1</translation>
    </message>
    <message numerus="yes">
        <source>CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose one.</source>
        <translation>
            <numerusform>CLOUDFLARE_API_TOKEN ve %n cuenta; define CLOUDFLARE_ACCOUNT_ID para elegir una.</numerusform>
            <numerusform>CLOUDFLARE_API_TOKEN ve %n cuentas; define CLOUDFLARE_ACCOUNT_ID para elegir una.</numerusform>
        </translation>
    </message>
    <message>
        <source>CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.</source>
        <translation>CLOUDFLARE_ACCOUNT_ID no es un ID de cuenta de 32 caracteres.</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN holds characters a token cannot have.</source>
        <translation>CLOUDFLARE_API_TOKEN contiene caracteres que un token no puede tener.</translation>
    </message>
</context>
<context>
    <name>ServeCommand</name>
    <message>
        <source>serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>serve: no se puede leer la credencial %1: CREDENTIALS_DIRECTORY no está definida.</translation>
    </message>
    <message>
        <source>serve: --listen needs HOST:PORT, not &apos;%1&apos;.</source>
        <translation>serve: --listen necesita HOST:PORT, no «%1».</translation>
    </message>
    <message>
        <source>serve: cannot listen on %1: %2</source>
        <translation>serve: no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>Serving http://%1:%2/metrics</source>
        <translation>Sirviendo en http://%1:%2/metrics</translation>
    </message>
</context>
<context>
    <name>SettingsSuite</name>
    <message>
        <source>The settings file %1 is damaged: it is not a JSON object.</source>
        <translation>El archivo de ajustes %1 está dañado: no es un objeto JSON.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the settings file %1: %2.</source>
        <translation>No se pudo leer el archivo de ajustes %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Conectar Cloudflare</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Añadir una cuenta</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>StatusFormat</name>
    <message>
        <source>Workers Paid</source>
        <translation>Workers Paid</translation>
    </message>
    <message>
        <source>Workers Free</source>
        <translation>Workers Free</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>No se pudo actualizar: %1</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>todos los Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>Updated %1 UTC (%2)</source>
        <translation>Actualizado %1 UTC (%2)</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>%1 Run &apos;tallyglass-cli tokens file&apos; to keep tokens in a file only you can read, or pass the token in CLOUDFLARE_API_TOKEN.</source>
        <translation>%1 Ejecuta «tallyglass-cli tokens file» para guardar los tokens en un archivo que solo tú puedes leer, o pasa el token en CLOUDFLARE_API_TOKEN.</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Couldn&apos;t write %1: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the token in the keyring: %1</source>
        <translation>No se pudo guardar el token en el llavero: %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AccountController</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Todos los Workers</translation>
    </message>
    <message>
        <source>Workers Free (daily limits)</source>
        <translation>Workers Free (límites diarios)</translation>
    </message>
    <message>
        <source>Workers Paid (monthly, billed past included)</source>
        <translation>Workers Paid (mensual, facturado pasado lo incluido)</translation>
    </message>
    <message>
        <source>the 1st</source>
        <translation>día 1</translation>
    </message>
    <message>
        <source>the 2nd</source>
        <translation>día 2</translation>
    </message>
    <message>
        <source>the 3rd</source>
        <translation>día 3</translation>
    </message>
    <message>
        <source>the 4th</source>
        <translation>día 4</translation>
    </message>
    <message>
        <source>the 5th</source>
        <translation>día 5</translation>
    </message>
    <message>
        <source>the 6th</source>
        <translation>día 6</translation>
    </message>
    <message>
        <source>the 7th</source>
        <translation>día 7</translation>
    </message>
    <message>
        <source>the 8th</source>
        <translation>día 8</translation>
    </message>
    <message>
        <source>the 9th</source>
        <translation>día 9</translation>
    </message>
    <message>
        <source>the 10th</source>
        <translation>día 10</translation>
    </message>
    <message>
        <source>the 11th</source>
        <translation>día 11</translation>
    </message>
    <message>
        <source>the 12th</source>
        <translation>día 12</translation>
    </message>
    <message>
        <source>the 13th</source>
        <translation>día 13</translation>
    </message>
    <message>
        <source>the 14th</source>
        <translation>día 14</translation>
    </message>
    <message>
        <source>the 15th</source>
        <translation>día 15</translation>
    </message>
    <message>
        <source>the 16th</source>
        <translation>día 16</translation>
    </message>
    <message>
        <source>the 17th</source>
        <translation>día 17</translation>
    </message>
    <message>
        <source>the 18th</source>
        <translation>día 18</translation>
    </message>
    <message>
        <source>the 19th</source>
        <translation>día 19</translation>
    </message>
    <message>
        <source>the 20th</source>
        <translation>día 20</translation>
    </message>
    <message>
        <source>the 21st</source>
        <translation>día 21</translation>
    </message>
    <message>
        <source>the 22nd</source>
        <translation>día 22</translation>
    </message>
    <message>
        <source>the 23rd</source>
        <translation>día 23</translation>
    </message>
    <message>
        <source>the 24th</source>
        <translation>día 24</translation>
    </message>
    <message>
        <source>the 25th</source>
        <translation>día 25</translation>
    </message>
    <message>
        <source>the 26th</source>
        <translation>día 26</translation>
    </message>
    <message>
        <source>the 27th</source>
        <translation>día 27</translation>
    </message>
    <message>
        <source>the 28th</source>
        <translation>día 28</translation>
    </message>
    <message>
        <source>Free plan limits are account-wide, so All Workers matches what Cloudflare enforces. Each account keeps its own Worker and plan. Limits and prices as of %1.</source>
        <translation>Los límites del plan gratuito son para toda la cuenta, así que «Todos los Workers» coincide con lo que aplica Cloudflare. Cada cuenta conserva su propio Worker y plan. Límites y precios a %1.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AlertsController</name>
    <message>
        <source>%1 of a limit</source>
        <translation>%1 de un límite</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Tallyglass alerts are on</source>
        <translation>Las alertas de Tallyglass están activadas</translation>
    </message>
    <message>
        <source>You&apos;ll get a notification like this when a metric nears its limit or suddenly spikes.</source>
        <translation>Recibirás una notificación como esta cuando una métrica se acerque a su límite o se dispare de repente.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AppUpdater</name>
    <message>
        <source>The update feed answered HTTP %1.</source>
        <translation>El canal de actualizaciones respondió HTTP %1.</translation>
    </message>
    <message>
        <source>Tallyglass %1 is available</source>
        <translation>Tallyglass %1 está disponible</translation>
    </message>
    <message>
        <source>You have %1. Click to open its download page.</source>
        <translation>Tienes la %1. Haz clic para abrir su página de descarga.</translation>
    </message>
    <message>
        <source>Tallyglass is up to date</source>
        <translation>Tallyglass está al día</translation>
    </message>
    <message>
        <source>Version %1 is the newest.</source>
        <translation>La versión %1 es la más reciente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>Tallyglass::ConnectController</name>
    <message>
        <source>The token can only read analytics. It&apos;s kept in your keyring and sent only to Cloudflare.</source>
        <translation>El token solo puede leer analíticas. Se guarda en tu llavero y solo se envía a Cloudflare.</translation>
    </message>
    <message>
        <source>The token can only read analytics. It stays on this computer and is sent only to Cloudflare.</source>
        <translation>El token solo puede leer analíticas. Se queda en este equipo y solo se envía a Cloudflare.</translation>
    </message>
    <message>
        <source>You can keep the token in a settings file only you can read instead. Anyone who signs in as you, or reads your backups, can read it there.</source>
        <translation>En su lugar puedes guardar el token en un archivo de ajustes que solo tú puedes leer. Quien inicie sesión como tú, o lea tus copias de seguridad, podrá leerlo ahí.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::FreedesktopNotifier</name>
    <message>
        <source>Open dashboard</source>
        <translation>Abrir el panel</translation>
    </message>
</context>
<context>
    <name>Tallyglass::PanelRules</name>
    <message>
        <source>Today · resets in %1</source>
        <translation>Hoy · se reinicia en %1</translation>
    </message>
    <message>
        <source>This month so far</source>
        <translation>Este mes hasta ahora</translation>
    </message>
    <message>
        <source>This month · about %1 bill</source>
        <translation>Este mes · factura de unos %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassApp</name>
    <message>
        <source>Couldn&apos;t open the Cloudflare dashboard</source>
        <translation>No se pudo abrir el panel de Cloudflare</translation>
    </message>
    <message>
        <source>No web browser opened %1. Is one installed and set as the default?</source>
        <translation>Ningún navegador web abrió %1. ¿Hay uno instalado y elegido como predeterminado?</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassWidget</name>
    <message>
        <source>Today&apos;s usage against your plan&apos;s limits.</source>
        <translation>El uso de hoy frente a los límites de tu plan.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TrayIcon</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Abrir el panel de Cloudflare</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Salir de Tallyglass</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Mostrar el uso</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WelcomeController</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Te damos la bienvenida a Tallyglass</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Your Workers usage against your plan&apos;s limits, in the tray and on your desktop. Connect Cloudflare with a read-only token: it takes about a minute.</source>
        <translation>El uso de tus Workers frente a los límites de tu plan, en la bandeja y en tu escritorio. Conecta Cloudflare con un token de solo lectura: lleva un minuto.</translation>
    </message>
    <message>
        <source>Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or a bill catches you out.</source>
        <translation>Tallyglass se actualiza solo cada 15 minutos y te avisa antes de que un límite o una factura te sorprenda.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Añadir widget</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetHost</name>
    <message>
        <source>Add Widget…</source>
        <translation>Añadir widget…</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Mover widget</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Quitar widget</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetRules</name>
    <message>
        <source>Click the cloud in the system tray → Connect… to add your account.</source>
        <translation>Haz clic en la nube de la bandeja del sistema → Conectar… para añadir tu cuenta.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Tallyglass, small widget</source>
        <translation>Tallyglass, widget pequeño</translation>
    </message>
    <message>
        <source>Tallyglass, medium widget</source>
        <translation>Tallyglass, widget mediano</translation>
    </message>
    <message>
        <source>Tallyglass, large widget</source>
        <translation>Tallyglass, widget grande</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetWindow</name>
    <message>
        <source>Tallyglass widget</source>
        <translation>Widget de Tallyglass</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TokenCheck</name>
    <message>
        <source>The token holds control characters or non-ASCII text; paste the token exactly as Cloudflare shows it.</source>
        <translation>El token contiene caracteres de control o texto no ASCII; pega el token tal como lo muestra Cloudflare.</translation>
    </message>
</context>
<context>
    <name>TokenPlace</name>
    <message>
        <source>Couldn&apos;t read the token from the keyring.</source>
        <translation>No se pudo leer el token del llavero.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) can be reached in this session.</source>
        <translation>No se puede acceder a ningún llavero (Secret Service) en esta sesión.</translation>
    </message>
</context>
<context>
    <name>TokenStore</name>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>El llavero no respondió a tiempo</translation>
    </message>
</context>
<context>
    <name>TokensCommand</name>
    <message>
        <source>Tokens are kept in the keyring (Secret Service).</source>
        <translation>Los tokens se guardan en el llavero (Secret Service).</translation>
    </message>
    <message>
        <source>Tokens are kept in %1, readable by you only.</source>
        <translation>Los tokens se guardan en %1, que solo tú puedes leer.</translation>
    </message>
    <message>
        <source>tokens: this installation keeps tokens in the settings file (its Info.json has an empty &quot;CFUKeychainGroup&quot;).</source>
        <translation>tokens: esta instalación guarda los tokens en el archivo de ajustes (su Info.json tiene un «CFUKeychainGroup» vacío).</translation>
    </message>
    <message>
        <source>The current account has no token there yet: run tallyglass-cli connect.</source>
        <translation>La cuenta actual aún no tiene token ahí: ejecuta tallyglass-cli connect.</translation>
    </message>
</context>
<context>
    <name>TrayLabel</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
    <message>
        <source>Tallyglass: %1 at %2 of the plan</source>
        <translation>Tallyglass: %1 al %2 del plan</translation>
    </message>
</context>
<context>
    <name>UsageSettings</name>
    <message>
        <source>The settings file %1 is damaged: its settings do not decode.</source>
        <translation>El archivo de ajustes %1 está dañado: sus ajustes no se pueden descodificar.</translation>
    </message>
</context>
<context>
    <name>UsageWidgetView</name>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>No limits measured</source>
        <translation>Sin límites medidos</translation>
    </message>
    <message>
        <source>Under 1% of plan</source>
        <translation>Menos del 1 % del plan</translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Más lleno: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Te damos la bienvenida a Tallyglass</translation>
    </message>
</context>
<context>
    <name>WelcomeDoneStep</name>
    <message>
        <source>Find it in the tray</source>
        <translation>Búscalo en la bandeja</translation>
    </message>
    <message>
        <source>Click the cloud in the system tray to see every metric. It shows the fullest one&apos;s percentage.</source>
        <translation>Haz clic en la nube de la bandeja del sistema para ver cada métrica. Muestra el porcentaje de la más llena.</translation>
    </message>
    <message>
        <source>Add the desktop widget</source>
        <translation>Añadir el widget de escritorio</translation>
    </message>
    <message>
        <source>Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.</source>
        <translation>Inicia Tallyglass Widgets desde tus aplicaciones y añade uno desde su menú contextual. En tamaños pequeño, mediano y grande.</translation>
    </message>
    <message>
        <source>Change things later</source>
        <translation>Cambiarlo más tarde</translation>
    </message>
    <message>
        <source>The panel&apos;s settings button picks a single Worker, your plan, and more.</source>
        <translation>El botón de ajustes del panel elige un solo Worker, tu plan y más.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Notificaciones de aviso temprano</translation>
    </message>
    <message>
        <source>When a metric nears its limit, or suddenly runs far faster than usual.</source>
        <translation>Cuando una métrica se acerca a su límite o de repente va mucho más rápido de lo habitual.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Alerts need Tallyglass running.</source>
        <translation>Las alertas necesitan que Tallyglass esté en marcha.</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Conectar Cloudflare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Couldn&apos;t change %1: %2</source>
        <translation>No se pudo cambiar %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
</TS>
