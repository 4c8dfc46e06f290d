<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutRow</name>
    <message>
        <source>Tallyglass is free and open source</source>
        <translation>Tallyglass ist freie und quelloffene Software</translation>
    </message>
    <message>
        <source>If it saves you a surprise bill, you can sponsor its development.</source>
        <translation>Wenn es Ihnen eine böse Überraschung auf der Rechnung erspart, können Sie seine Entwicklung unterstützen.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Unterstützen</translation>
    </message>
</context>
<context>
    <name>AccountMenu</name>
    <message>
        <source>Switch account</source>
        <translation>Konto wechseln</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>Konto hinzufügen…</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>Konto: %1</translation>
    </message>
</context>
<context>
    <name>AccountPoller</name>
    <message>
        <source>Not refreshed since the start yet.</source>
        <translation>Seit dem Start noch nicht aktualisiert.</translation>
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
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>Konto hinzufügen…</translation>
    </message>
    <message>
        <source>Forget this account and its token</source>
        <translation>Dieses Konto und sein Token vergessen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Worker</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Billing cycle starts on</source>
        <translation>Abrechnungszeitraum beginnt am</translation>
    </message>
    <message>
        <source>As on your Cloudflare invoice</source>
        <translation>Wie auf Ihrer Cloudflare-Rechnung</translation>
    </message>
</context>
<context>
    <name>AccountToken</name>
    <message>
        <source>%1: cannot read the token: %2</source>
        <translation>%1: das Token kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: the token is not in a plain file.</source>
        <translation>%1: das Token liegt nicht in einer gewöhnlichen Datei.</translation>
    </message>
    <message>
        <source>%1: the token file may be read by others; make it its user&apos;s alone (chmod 600).</source>
        <translation>%1: die Token-Datei ist auch für andere lesbar; machen Sie sie allein ihrem Benutzer zugänglich (chmod 600).</translation>
    </message>
    <message>
        <source>%1: the file does not hold a token.</source>
        <translation>%1: die Datei enthält kein Token.</translation>
    </message>
    <message>
        <source>The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>Die Zugangsdaten %1 können nicht gelesen werden: CREDENTIALS_DIRECTORY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>No token is stored for the account %1; connect it with tallyglass-cli connect.</source>
        <translation>Für das Konto %1 ist kein Token gespeichert; verbinden Sie es mit tallyglass-cli connect.</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Konto-ID</translation>
    </message>
    <message>
        <source>A Worker without recent traffic</source>
        <translation>Ein Worker ohne aktuellen Traffic</translation>
    </message>
    <message>
        <source>Other Worker name</source>
        <translation>Anderer Worker-Name</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Cloudflare-Dashboard öffnen</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
</context>
<context>
    <name>AlertNotes</name>
    <message>
        <source>this month&apos;s included amount</source>
        <translation>das in diesem Monat enthaltene Volumen</translation>
    </message>
    <message>
        <source>this month&apos;s free allowance</source>
        <translation>das kostenlose Kontingent dieses Monats</translation>
    </message>
    <message>
        <source>today&apos;s limit</source>
        <translation>das heutige Limit</translation>
    </message>
    <message>
        <source>%1 passed %2</source>
        <translation>%1 hat %2 überschritten</translation>
    </message>
    <message>
        <source>%1 reached %2</source>
        <translation>%1 hat %2 erreicht</translation>
    </message>
    <message>
        <source>%1 at %2 of %3</source>
        <translation>%1 bei %2, bezogen auf %3</translation>
    </message>
    <message>
        <source> Cloudflare bills %1 past it.</source>
        <translation> Darüber hinaus berechnet Cloudflare %1.</translation>
    </message>
    <message>
        <source> Past it, Cloudflare bills %1.</source>
        <translation> Darüber hinaus berechnet Cloudflare %1.</translation>
    </message>
    <message>
        <source> Cloudflare refuses more until the 00:00 UTC reset, in %1.</source>
        <translation> Cloudflare lehnt weitere Anfragen bis zum Zurücksetzen um 00:00 UTC ab, in %1.</translation>
    </message>
    <message>
        <source> The limit resets at 00:00 UTC, in %1.</source>
        <translation> Das Limit wird um 00:00 UTC zurückgesetzt, in %1.</translation>
    </message>
    <message>
        <source>the included %1</source>
        <translation>das enthaltene Volumen von %1</translation>
    </message>
    <message>
        <source> At this pace you&apos;ll reach %1 in %2.</source>
        <translation> In diesem Tempo erreichen Sie %1 in %2.</translation>
    </message>
    <message>
        <source> At this pace that&apos;s about %1 an hour.</source>
        <translation> In diesem Tempo sind das etwa %1 pro Stunde.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 von %2.</translation>
    </message>
    <message>
        <source>Estimated charges passed %1</source>
        <translation>Geschätzte Kosten haben %1 überschritten</translation>
    </message>
    <message>
        <source>About %1 past your plan&apos;s included usage this month, by Tallyglass&apos;s estimate.</source>
        <translation>Etwa %1 über der im Tarif enthaltenen Nutzung in diesem Monat, nach Schätzung von Tallyglass.</translation>
    </message>
    <message>
        <source>Charges on pace to pass %1</source>
        <translation>Kosten werden voraussichtlich %1 überschreiten</translation>
    </message>
    <message>
        <source>At this pace, charges pass your %1 budget around %2.</source>
        <translation>In diesem Tempo überschreiten die Kosten Ihr Budget von %1 etwa am %2.</translation>
    </message>
    <message>
        <source>%1 per thousand</source>
        <translation>%1 pro Tausend</translation>
    </message>
    <message>
        <source>%1 per million</source>
        <translation>%1 pro Million</translation>
    </message>
    <message>
        <source>About %1 an hour, %2× its rate over the last day.</source>
        <translation>Etwa %1 pro Stunde, das %2-Fache der Rate des letzten Tages.</translation>
    </message>
    <message>
        <source>About %1 an hour, up from none over the last day.</source>
        <translation>Etwa %1 pro Stunde, nach null am letzten Tag.</translation>
    </message>
    <message>
        <source>Unusual spike in %1</source>
        <translation>Ungewöhnlicher Anstieg bei %1</translation>
    </message>
    <message>
        <source>%1 per hour</source>
        <translation>%1 pro Stunde</translation>
    </message>
</context>
<context>
    <name>AlertsSection</name>
    <message>
        <source>Alerts</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Checked every 15 minutes while Tallyglass is running, so keep Launch at login on. Click a notification to open the Cloudflare dashboard.</source>
        <translation>Wird alle 15 Minuten geprüft, solange Tallyglass läuft; lassen Sie daher „Beim Anmelden starten“ eingeschaltet. Ein Klick auf eine Benachrichtigung öffnet das Cloudflare-Dashboard.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Frühwarnungen</translation>
    </message>
    <message>
        <source>Warn at</source>
        <translation>Warnen bei</translation>
    </message>
    <message>
        <source>Warn when estimated charges pass</source>
        <translation>Warnen, wenn die geschätzten Kosten diesen Betrag überschreiten</translation>
    </message>
    <message>
        <source>Unusual spikes</source>
        <translation>Ungewöhnliche Anstiege</translation>
    </message>
    <message>
        <source>A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.</source>
        <translation>Eine Metrik läuft eine halbe Stunde lang mit dem 10-Fachen ihrer üblichen Rate, etwa bei einer außer Kontrolle geratenen Alarmschleife eines Durable Object.</translation>
    </message>
    <message>
        <source>No notification service answers, so Tallyglass can&apos;t show notifications.</source>
        <translation>Kein Benachrichtigungsdienst antwortet, daher kann Tallyglass keine Benachrichtigungen anzeigen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Testbenachrichtigung senden</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Cloudflare&apos;s answer was not valid JSON.</source>
        <translation>Die Antwort von Cloudflare war kein gültiges JSON.</translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1 with %2 instead of JSON.</source>
        <translation>Cloudflare antwortete mit HTTP %1 und %2 statt JSON.</translation>
    </message>
    <message>
        <source>GraphQL error</source>
        <translation>GraphQL-Fehler</translation>
    </message>
    <message>
        <source>Unexpected response for %1</source>
        <translation>Unerwartete Antwort für %1</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer held no account list.</source>
        <translation>Die Antwort von Cloudflare enthielt keine Kontoliste.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer listed no account with a valid ID.</source>
        <translation>Die Antwort von Cloudflare nannte kein Konto mit gültiger ID.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was not in a known shape.</source>
        <translation>Die Abrechnungsantwort von Cloudflare hatte keine bekannte Form.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was an error.</source>
        <translation>Die Abrechnungsantwort von Cloudflare war ein Fehler.</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Worker requests</source>
        <translation>Worker-Anfragen</translation>
    </message>
    <message>
        <source>Worker CPU ms</source>
        <translation>Worker-CPU ms</translation>
    </message>
    <message>
        <source>Worker errors</source>
        <translation>Worker-Fehler</translation>
    </message>
    <message>
        <source>DO requests</source>
        <translation>DO-Anfragen</translation>
    </message>
    <message>
        <source>DO duration GB-s</source>
        <translation>DO-Dauer GB-s</translation>
    </message>
    <message>
        <source>DO rows read</source>
        <translation>DO gelesene Zeilen</translation>
    </message>
    <message>
        <source>DO rows written</source>
        <translation>DO geschriebene Zeilen</translation>
    </message>
    <message>
        <source>DO storage</source>
        <translation>DO-Speicher</translation>
    </message>
    <message>
        <source>KV reads</source>
        <translation>KV-Lesevorgänge</translation>
    </message>
    <message>
        <source>KV writes</source>
        <translation>KV-Schreibvorgänge</translation>
    </message>
    <message>
        <source>KV deletes</source>
        <translation>KV-Löschvorgänge</translation>
    </message>
    <message>
        <source>KV lists</source>
        <translation>KV-Auflistungen</translation>
    </message>
    <message>
        <source>KV storage</source>
        <translation>KV-Speicher</translation>
    </message>
    <message>
        <source>D1 rows read</source>
        <translation>D1 gelesene Zeilen</translation>
    </message>
    <message>
        <source>D1 rows written</source>
        <translation>D1 geschriebene Zeilen</translation>
    </message>
    <message>
        <source>D1 storage</source>
        <translation>D1-Speicher</translation>
    </message>
    <message>
        <source>Workers AI neurons</source>
        <translation>Workers AI Neuronen</translation>
    </message>
    <message>
        <source>R2 storage</source>
        <translation>R2-Speicher</translation>
    </message>
    <message>
        <source>R2 Class A ops</source>
        <translation>R2 Klasse-A-Vorgänge</translation>
    </message>
    <message>
        <source>R2 Class B ops</source>
        <translation>R2 Klasse-B-Vorgänge</translation>
    </message>
    <message>
        <source>Queues operations</source>
        <translation>Queues-Vorgänge</translation>
    </message>
    <message>
        <source>Vector dims queried</source>
        <translation>Vektordim. abgefragt</translation>
    </message>
    <message>
        <source>Vector dims stored</source>
        <translation>Vektordim. gespeichert</translation>
    </message>
    <message>
        <source>Workflows steps</source>
        <translation>Workflows-Schritte</translation>
    </message>
    <message>
        <source>Workflows storage</source>
        <translation>Workflows-Speicher</translation>
    </message>
    <message>
        <source>Browser Run hours</source>
        <translation>Browser Run Stunden</translation>
    </message>
    <message>
        <source>Containers egress</source>
        <translation>Containers-Ausgang</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>The request to Cloudflare was cancelled.</source>
        <translation>Die Anfrage an Cloudflare wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>Cloudflare&apos;s rate limit was reached; trying again in %n min.</source>
        <translation>
            <numerusform>Das Anfragelimit von Cloudflare wurde erreicht; neuer Versuch in %n Min.</numerusform>
            <numerusform>Das Anfragelimit von Cloudflare wurde erreicht; neuer Versuch in %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1.</source>
        <translation>Cloudflare antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <source>Connect your Cloudflare account in Tallyglass.</source>
        <translation>Verbinden Sie Ihr Cloudflare-Konto in Tallyglass.</translation>
    </message>
    <message>
        <source>The account ID should be 32 hex characters.</source>
        <translation>Die Konto-ID sollte aus 32 Hexadezimalzeichen bestehen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>always ask Cloudflare</source>
        <translation>immer bei Cloudflare nachfragen</translation>
    </message>
    <message>
        <source>show a stored reading younger than this (default 840)</source>
        <translation>eine gespeicherte Messung zeigen, die jünger ist als dieser Wert (Standard 840)</translation>
    </message>
    <message>
        <source>judge against this plan, for this run only</source>
        <translation>an diesem Tarif messen, nur für diesen Aufruf</translation>
    </message>
    <message>
        <source>measure this Worker, for this run only</source>
        <translation>diesen Worker messen, nur für diesen Aufruf</translation>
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
        <translation>CLOUDFLARE_API_TOKEN und CLOUDFLARE_ACCOUNT_ID in der Umgebung werden, wenn gesetzt,
für diesen Aufruf statt des verbundenen Kontos verwendet; sie werden nie gespeichert.

Exit-Status:
  0   in Ordnung
  1   die Aktualisierung schlug fehl (Netzwerk, Antwort von Cloudflare, Schlüsselbund, Konfiguration)
  2   nicht verbunden
  64  falscher Aufruf
</translation>
    </message>
    <message>
        <source>the refresh result as one JSON document</source>
        <translation>das Ergebnis der Aktualisierung als ein JSON-Dokument</translation>
    </message>
    <message>
        <source>one line of JSON for a status bar&apos;s custom module</source>
        <translation>eine JSON-Zeile für das eigene Modul einer Statusleiste</translation>
    </message>
    <message>
        <source>Prometheus text format, for node_exporter&apos;s textfile collector</source>
        <translation>Prometheus-Textformat, für den Textfile-Collector von node_exporter</translation>
    </message>
    <message>
        <source>show usage (--json, --waybar, --prometheus; --force to refetch)</source>
        <translation>Nutzung anzeigen (--json, --waybar, --prometheus; --force zum Neuabruf)</translation>
    </message>
    <message>
        <source>Shows today&apos;s and this month&apos;s usage of the current account against its plan,
and where the bill or the fullest metric is headed by the billing cycle&apos;s end.
A stored reading younger than --min-age seconds (default 840) is shown without asking
Cloudflare; --force always asks.
</source>
        <translation>Zeigt die heutige und monatliche Nutzung des aktuellen Kontos im Vergleich zu seinem Tarif
und wohin die Rechnung oder die vollste Metrik bis zum Ende des Abrechnungszeitraums steuert.
Eine gespeicherte Messung, die jünger als --min-age Sekunden ist (Standard 840), wird ohne
Nachfrage bei Cloudflare gezeigt; --force fragt immer nach.
</translation>
    </message>
    <message>
        <source>the days as one JSON document</source>
        <translation>die Tage als ein JSON-Dokument</translation>
    </message>
    <message>
        <source>one metric&apos;s figure for each day</source>
        <translation>den Wert einer Metrik für jeden Tag</translation>
    </message>
    <message>
        <source>Shows one metric&apos;s figure for each UTC day, from the billing cycle&apos;s start (or the
first day the stored readings hold) to today, and a sparkline of them. On the free
plan each day&apos;s share of the daily limit is shown too. ROW is one of the ids below;
without it, the metric closest to its limit. The reading is taken as status takes it.
</source>
        <translation>Zeigt den Wert einer Metrik für jeden UTC-Tag, vom Beginn des Abrechnungszeitraums (oder dem
ersten Tag der gespeicherten Messungen) bis heute, und eine Sparkline davon. Im kostenlosen
Tarif wird auch der Anteil jedes Tages am Tageslimit gezeigt. ROW ist eine der IDs unten;
ohne sie die Metrik, die ihrem Limit am nächsten ist. Die Messung erfolgt wie bei status.
</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>set the plan and the billing cycle&apos;s start</source>
        <translation>den Tarif und den Beginn des Abrechnungszeitraums festlegen</translation>
    </message>
    <message>
        <source>the day of the month the billing cycle starts on, 1 to 28</source>
        <translation>der Tag des Monats, an dem der Abrechnungszeitraum beginnt, 1 bis 28</translation>
    </message>
    <message>
        <source>Sets the Workers plan usage is judged against, the day of the month the account&apos;s
billing cycle starts on (the day its Workers Paid subscription began; default 1),
or both. The month&apos;s readings and the pace run over that cycle. Without free or
paid the plan stays as it is.
</source>
        <translation>Legt den Workers-Tarif fest, an dem die Nutzung gemessen wird, den Tag des Monats, an dem der
Abrechnungszeitraum des Kontos beginnt (der Tag, an dem sein Workers Paid-Abonnement begann;
Standard 1), oder beides. Die Monatswerte und das Tempo beziehen sich auf diesen Zeitraum.
Ohne free oder paid bleibt der Tarif, wie er ist.
</translation>
    </message>
    <message>
        <source>connect an account with an API token read from standard input</source>
        <translation>ein Konto mit einem API-Token von der Standardeingabe verbinden</translation>
    </message>
    <message>
        <source>the Account ID, or a dashboard URL that contains it</source>
        <translation>die Konto-ID oder eine Dashboard-URL, die sie enthält</translation>
    </message>
    <message>
        <source>list, switch or remove remembered accounts</source>
        <translation>gemerkte Konten auflisten, wechseln oder entfernen</translation>
    </message>
    <message>
        <source>Lists the remembered accounts (the current one marked with *), makes another one current,
or forgets one and its token.
</source>
        <translation>Listet die gemerkten Konten auf (das aktuelle mit * markiert), macht ein anderes zum aktuellen
oder vergisst eines samt seinem Token.
</translation>
    </message>
    <message>
        <source>measure one Worker, or --all</source>
        <translation>einen Worker messen, oder --all</translation>
    </message>
    <message>
        <source>measure all Workers again</source>
        <translation>wieder alle Workers messen</translation>
    </message>
    <message>
        <source>Measures the Worker metrics for one Worker only, or for all Workers again.
</source>
        <translation>Misst die Worker-Metriken nur für einen Worker oder wieder für alle Workers.
</translation>
    </message>
    <message>
        <source>list the Workers of the last seven days</source>
        <translation>die Workers der letzten sieben Tage auflisten</translation>
    </message>
    <message>
        <source>Lists the current account&apos;s Workers of the last seven days, busiest first.
CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.
</source>
        <translation>Listet die Workers des aktuellen Kontos aus den letzten sieben Tagen auf, die aktivsten zuerst.
CLOUDFLARE_API_TOKEN und CLOUDFLARE_ACCOUNT_ID wirken wie bei status.
</translation>
    </message>
    <message>
        <source>show the limits and prices</source>
        <translation>die Limits und Preise anzeigen</translation>
    </message>
    <message>
        <source>Shows the limits and prices usage is judged by.
</source>
        <translation>Zeigt die Limits und Preise, an denen die Nutzung gemessen wird.
</translation>
    </message>
    <message>
        <source>keep API tokens in the keyring or in a file only you can read</source>
        <translation>API-Tokens im Schlüsselbund oder in einer nur für Sie lesbaren Datei aufbewahren</translation>
    </message>
    <message>
        <source>Says where API tokens are kept, or chooses: the desktop&apos;s keyring (Secret Service, the
default), or a file in the settings folder that only you can read, for machines
without a keyring. No token moves; connect again after a change.
</source>
        <translation>Sagt, wo API-Tokens aufbewahrt werden, oder wählt: den Schlüsselbund des Desktops (Secret Service,
der Standard) oder eine Datei im Einstellungsordner, die nur Sie lesen können, für Rechner
ohne Schlüsselbund. Kein Token wird verschoben; verbinden Sie nach einer Änderung erneut.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;. See &apos;tallyglass-cli %1 --help&apos;.</source>
        <translation>%1: unerwartetes Argument „%2“. Siehe „tallyglass-cli %1 --help“.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>--min-age needs a number of seconds.</source>
        <translation>--min-age braucht eine Anzahl Sekunden.</translation>
    </message>
    <message>
        <source>%1: give --force or --min-age once.</source>
        <translation>%1: --force oder --min-age nur einmal angeben.</translation>
    </message>
    <message>
        <source>%1: --min-age needs a number of seconds, 0 or more, not &apos;%2&apos;.</source>
        <translation>%1: --min-age braucht eine Anzahl Sekunden, 0 oder mehr, nicht „%2“.</translation>
    </message>
    <message>
        <source>%1: --%2 needs a value.</source>
        <translation>%1: --%2 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1: unknown plan &apos;%2&apos;; use free or paid.</source>
        <translation>%1: unbekannter Tarif „%2“; verwenden Sie free oder paid.</translation>
    </message>
    <message>
        <source>status: choose one of --json, --waybar and --prometheus.</source>
        <translation>status: wählen Sie eines von --json, --waybar und --prometheus.</translation>
    </message>
    <message>
        <source>history: give --json once.</source>
        <translation>history: --json nur einmal angeben.</translation>
    </message>
    <message>
        <source>history: unknown row &apos;%1&apos;; use one of %2.</source>
        <translation>history: unbekannte Zeile „%1“; verwenden Sie eine von %2.</translation>
    </message>
    <message>
        <source>--account-id needs the Account ID.</source>
        <translation>--account-id braucht die Konto-ID.</translation>
    </message>
    <message>
        <source>connect: the only option is --account-id; the token is read from standard input.</source>
        <translation>connect: die einzige Option ist --account-id; das Token wird von der Standardeingabe gelesen.</translation>
    </message>
    <message>
        <source>accounts %1: which account? Give its ID.</source>
        <translation>accounts %1: welches Konto? Geben Sie seine ID an.</translation>
    </message>
    <message>
        <source>--cycle-day needs a day of the month from %1 to %2.</source>
        <translation>--cycle-day braucht einen Tag des Monats von %1 bis %2.</translation>
    </message>
    <message>
        <source>plan: give one plan, free or paid, or --cycle-day DAY, or both.</source>
        <translation>plan: geben Sie einen Tarif an, free oder paid, oder --cycle-day TAG, oder beides.</translation>
    </message>
    <message>
        <source>plan: give --cycle-day once.</source>
        <translation>plan: --cycle-day nur einmal angeben.</translation>
    </message>
    <message>
        <source>plan: unknown plan &apos;%1&apos;; use free or paid.</source>
        <translation>plan: unbekannter Tarif „%1“; verwenden Sie free oder paid.</translation>
    </message>
    <message>
        <source>plan: --cycle-day needs a day of the month from %1 to %2, not &apos;%3&apos;.</source>
        <translation>plan: --cycle-day braucht einen Tag des Monats von %1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>worker: give one Worker name, or --all.</source>
        <translation>worker: geben Sie einen Worker-Namen an, oder --all.</translation>
    </message>
    <message>
        <source>tokens: choose keyring or file.</source>
        <translation>tokens: wählen Sie keyring oder file.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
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
        <translation>Aufruf: tallyglass-cli BEFEHL [OPTIONEN]

Nutzung von Cloudflare Workers im Vergleich zu den Limits Ihres Tarifs, heute und in diesem Monat.

Befehle:
%1
„tallyglass-cli BEFEHL --help“ zeigt die Optionen eines Befehls.
Die Einstellungen liegen unter $XDG_CONFIG_HOME/tallyglass; TALLYGLASS_RESOURCE_DIR nennt einen
anderen Ordner mit Info.json und Limits.json.
</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Run &apos;tallyglass-cli --help&apos; for the list.</source>
        <translation>Unbekannter Befehl „%1“. „tallyglass-cli --help“ zeigt die Liste.</translation>
    </message>
    <message>
        <source>Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the
accounts it can see and remembers them. A token that cannot list its accounts needs
--account-id with the Account ID, or any dashboard URL that contains it. Billing, read
is optional: with it, the paid plan&apos;s status shows what Cloudflare has billed too.
</source>
        <translation>Liest ein Cloudflare-API-Token (Account Analytics, Lesen) von der Standardeingabe, findet die
Konten, die es sehen kann, und merkt sie sich. Ein Token, das seine Konten nicht auflisten kann,
braucht --account-id mit der Konto-ID oder einer Dashboard-URL, die sie enthält. Billing, Lesen
ist optional: damit zeigt der Status des kostenpflichtigen Tarifs auch, was Cloudflare berechnet hat.
</translation>
    </message>
    <message>
        <source>serve many accounts&apos; usage to Prometheus</source>
        <translation>die Nutzung vieler Konten für Prometheus bereitstellen</translation>
    </message>
    <message>
        <source>the accounts to measure (JSON)</source>
        <translation>die zu messenden Konten (JSON)</translation>
    </message>
    <message>
        <source>where to listen (default 127.0.0.1:10150)</source>
        <translation>wo gelauscht wird (Standard 127.0.0.1:10150)</translation>
    </message>
    <message>
        <source>Serves the usage of the configuration&apos;s accounts at /metrics for Prometheus,
refreshing each in the background at the configured interval. A scrape never
queries Cloudflare. See the README&apos;s section for teams for the file&apos;s keys.
</source>
        <translation>Stellt die Nutzung der Konten der Konfiguration unter /metrics für Prometheus bereit
und aktualisiert jedes Konto im Hintergrund im eingestellten Intervall. Ein Scrape
fragt nie bei Cloudflare nach. Die Schlüssel der Datei beschreibt der Abschnitt für
Teams in der README.
</translation>
    </message>
    <message>
        <source>serve: give the configuration with --config FILE.</source>
        <translation>serve: geben Sie die Konfiguration mit --config FILE an.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Not connected. Run tallyglass-cli connect.</source>
        <translation>Nicht verbunden. Führen Sie tallyglass-cli connect aus.</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>alle Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>cycle from day %1</source>
        <translation>Zeitraum ab Tag %1</translation>
    </message>
    <message>
        <source>accounts %1: no remembered account has the ID &apos;%2&apos;. Run tallyglass-cli accounts for the list.</source>
        <translation>accounts %1: kein gemerktes Konto hat die ID „%2“. tallyglass-cli accounts zeigt die Liste.</translation>
    </message>
    <message>
        <source>history: the stored reading has no such row; &apos;tallyglass-cli history --force&apos; fetches every row.</source>
        <translation>history: die gespeicherte Messung hat keine solche Zeile; „tallyglass-cli history --force“ ruft alle Zeilen ab.</translation>
    </message>
    <message>
        <source>connect: no token on standard input.</source>
        <translation>connect: kein Token auf der Standardeingabe.</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Pass --account-id with your Account ID, or any dashboard URL that contains it.</source>
        <translation>Dieses Token kann seine Konten nicht auflisten (es ist ein Benutzer-Token). Geben Sie --account-id mit Ihrer Konto-ID an oder eine Dashboard-URL, die sie enthält.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Die beschädigte Einstellungsdatei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Connected:</source>
        <translation>Verbunden:</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Tarif: %1</translation>
    </message>
    <message>
        <source>Billing cycle: from day %1 of each month (the next one starts %2)</source>
        <translation>Abrechnungszeitraum: ab Tag %1 jedes Monats (der nächste beginnt %2)</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Alle Workers</translation>
    </message>
    <message>
        <source>Worker: %1</source>
        <translation>Worker: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t list the Workers: %1</source>
        <translation>Die Workers konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>No Worker had requests in the last seven days.</source>
        <translation>Kein Worker hatte in den letzten sieben Tagen Anfragen.</translation>
    </message>
    <message>
        <source>Paste your Cloudflare API token: </source>
        <translation>Fügen Sie Ihr Cloudflare-API-Token ein: </translation>
    </message>
</context>
<context>
    <name>ConnectFlow</name>
    <message>
        <source>Couldn&apos;t connect: %1</source>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t contain a 32-character account ID.</source>
        <translation>Das enthält keine 32-stellige Konto-ID.</translation>
    </message>
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation>Ein Nur-Lese-Token erstellen</translation>
    </message>
    <message>
        <source>Create Token…</source>
        <translation>Token erstellen…</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>Hier einfügen</translation>
    </message>
    <message>
        <source>The account and your Workers are found from the token.</source>
        <translation>Das Konto und Ihre Workers werden anhand des Tokens gefunden.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Or paste the token into this field</source>
        <translation>Oder fügen Sie das Token in dieses Feld ein</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Paste your Account ID, or any dashboard URL that contains it.</source>
        <translation>Dieses Token kann seine Konten nicht auflisten (es ist ein Benutzer-Token). Fügen Sie Ihre Konto-ID ein oder eine Dashboard-URL, die sie enthält.</translation>
    </message>
    <message>
        <source>32 hex characters</source>
        <translation>32 Hexadezimalzeichen</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Konto-ID</translation>
    </message>
    <message>
        <source>Find it</source>
        <translation>Wo finde ich sie?</translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.</source>
        <translation>Öffnet Cloudflare mit ausgewähltem Account Analytics · Read. Fügen Sie optional Billing · Read hinzu, um neben der Schätzung zu sehen, was Cloudflare berechnet hat. Wählen Sie Ihr Konto, klicken Sie auf Continue to summary → Create Token, dann auf Copy.</translation>
    </message>
    <message>
        <source>Keep It in a File</source>
        <translation>In einer Datei aufbewahren</translation>
    </message>
</context>
<context>
    <name>DisplayRules</name>
    <message>
        <source>Part of this figure could not be read: %1</source>
        <translation>Ein Teil dieses Werts konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Within plan</source>
        <translation>Im Tarif enthalten</translation>
    </message>
    <message>
        <source>Estimated bill this month: about %1, including the %2 Workers Paid subscription.</source>
        <translation>Geschätzte Rechnung diesen Monat: etwa %1, inklusive des Workers Paid-Abonnements für %2.</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 darüber</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>Limit erreicht</translation>
    </message>
    <message>
        <source>Cloudflare billed %1</source>
        <translation>Cloudflare hat %1 berechnet</translation>
    </message>
    <message>
        <source>Cloudflare billed %1 for %2 – %3</source>
        <translation>Cloudflare hat für %2 – %3 %1 berechnet</translation>
    </message>
    <message>
        <source>Cloudflare billed %1; this estimate is 0.</source>
        <translation>Cloudflare hat %1 berechnet; diese Schätzung ist 0.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 above this estimate.</source>
        <translation>Cloudflare hat %1 berechnet, %2 über dieser Schätzung.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 below this estimate.</source>
        <translation>Cloudflare hat %1 berechnet, %2 unter dieser Schätzung.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not read, limit %2</source>
        <translation>%1: nicht gelesen, Limit %2</translation>
    </message>
    <message>
        <source>under 1%</source>
        <translation>unter 1 %</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s included amount, %3 of %4</source>
        <translation>%1: %2 des Inklusivvolumens dieses Monats, %3 von %4</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s limit, %3 of %4</source>
        <translation>%1: %2 des Monatslimits, %3 von %4</translation>
    </message>
    <message>
        <source>%1: %2 of today&apos;s limit, %3 of %4</source>
        <translation>%1: %2 des heutigen Limits, %3 von %4</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Updated now</source>
        <translation>Gerade aktualisiert</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n min. ago</source>
        <translation>
            <numerusform>Vor %n Min. aktualisiert</numerusform>
            <numerusform>Vor %n Min. aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n hr. ago</source>
        <translation>
            <numerusform>Vor %n Std. aktualisiert</numerusform>
            <numerusform>Vor %n Std. aktualisiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation>Gestern aktualisiert</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n days ago</source>
        <translation>
            <numerusform>Vor %n Tag aktualisiert</numerusform>
            <numerusform>Vor %n Tagen aktualisiert</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>vor %n Min.</numerusform>
            <numerusform>vor %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <translation>
            <numerusform>vor %n Std.</numerusform>
            <numerusform>vor %n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExporterConfig</name>
    <message>
        <source>%1 is not an object.</source>
        <translation>%1 ist kein Objekt.</translation>
    </message>
    <message>
        <source>%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring instead.</source>
        <translation>%1 enthält ein Token; nennen Sie stattdessen tokenFile, tokenCredential oder tokenKeyring.</translation>
    </message>
    <message>
        <source>%1 is not a key of an account.</source>
        <translation>%1 ist kein Schlüssel eines Kontos.</translation>
    </message>
    <message>
        <source>%1 is missing: give the account ID.</source>
        <translation>%1 fehlt: geben Sie die Konto-ID an.</translation>
    </message>
    <message>
        <source>%1 is not a 32-character account ID.</source>
        <translation>%1 ist keine 32-stellige Konto-ID.</translation>
    </message>
    <message>
        <source>%1 is not a string.</source>
        <translation>%1 ist keine Zeichenkette.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is not free or paid.</source>
        <translation>%1 ist weder free noch paid.</translation>
    </message>
    <message>
        <source>%1 is not a day of the month from 1 to 28.</source>
        <translation>%1 ist kein Tag des Monats von 1 bis 28.</translation>
    </message>
    <message>
        <source>%1 is not an amount of US dollars.</source>
        <translation>%1 ist kein Betrag in US-Dollar.</translation>
    </message>
    <message>
        <source>%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.</source>
        <translation>%1 braucht genau einen von tokenFile, tokenCredential und tokenKeyring.</translation>
    </message>
    <message>
        <source>%1 is not a file&apos;s path.</source>
        <translation>%1 ist kein Dateipfad.</translation>
    </message>
    <message>
        <source>%1 is not a credential&apos;s name.</source>
        <translation>%1 ist kein Name von Zugangsdaten.</translation>
    </message>
    <message>
        <source>%1 can only be true.</source>
        <translation>%1 kann nur true sein.</translation>
    </message>
    <message>
        <source>%1: cannot read the configuration: %2</source>
        <translation>%1: die Konfiguration kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: the configuration is larger than 1 MiB.</source>
        <translation>%1: die Konfiguration ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>not JSON: %1.</source>
        <translation>kein JSON: %1.</translation>
    </message>
    <message>
        <source>the configuration is not a JSON object.</source>
        <translation>die Konfiguration ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>%1 is not a key of the configuration.</source>
        <translation>%1 ist kein Schlüssel der Konfiguration.</translation>
    </message>
    <message>
        <source>intervalSeconds is not a number.</source>
        <translation>intervalSeconds ist keine Zahl.</translation>
    </message>
    <message>
        <source>intervalSeconds is below %1, the app&apos;s shortest refresh interval.</source>
        <translation>intervalSeconds liegt unter %1, dem kürzesten Aktualisierungsintervall der App.</translation>
    </message>
    <message>
        <source>accounts is not a list of accounts.</source>
        <translation>accounts ist keine Liste von Konten.</translation>
    </message>
    <message>
        <source>accounts lists more than %1 accounts.</source>
        <translation>accounts listet mehr als %1 Konten auf.</translation>
    </message>
    <message>
        <source>%1 repeats an account and Worker listed before.</source>
        <translation>%1 wiederholt ein Konto und einen Worker, die schon zuvor aufgeführt sind.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>%1. Couldn&apos;t refresh: %2</source>
        <translation>%1. Aktualisierung fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Add %1, %2</source>
        <translation>%1 hinzufügen, %2</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Show percentage in the tray</source>
        <translation>Prozentwert im Systembereich anzeigen</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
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
        <translation>Am vollsten</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Am vollsten: %1</translation>
    </message>
</context>
<context>
    <name>Hero</name>
    <message>
        <source>Fullest</source>
        <translation>Am vollsten</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Am vollsten: %1</translation>
    </message>
</context>
<context>
    <name>HistoryFormat</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Genutzt</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cloudflare gave no figure.</source>
        <translation>Cloudflare lieferte keinen Wert.</translation>
    </message>
    <message>
        <source>the stored reading has no daily figures for %1; &apos;tallyglass-cli history --force&apos; fetches them.</source>
        <translation>die gespeicherte Messung hat keine Tageswerte für %1; „tallyglass-cli history --force“ ruft sie ab.</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>The Cloudflare API address is not a valid web address.</source>
        <translation>Die Adresse der Cloudflare-API ist keine gültige Webadresse.</translation>
    </message>
    <message>
        <source>Refusing to send the API token over plain HTTP to %1.</source>
        <translation>Das API-Token wird nicht über unverschlüsseltes HTTP an %1 gesendet.</translation>
    </message>
    <message>
        <source>Refusing to send the API token to %1, which is not an HTTPS address.</source>
        <translation>Das API-Token wird nicht an %1 gesendet, da dies keine HTTPS-Adresse ist.</translation>
    </message>
    <message>
        <source>Refusing to fetch %1: not an HTTPS address.</source>
        <translation>%1 wird nicht abgerufen: keine HTTPS-Adresse.</translation>
    </message>
</context>
<context>
    <name>LimitsCommand</name>
    <message>
        <source>%1 neurons</source>
        <translation>%1 Neuronen</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 pro %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 are measured as the largest size seen;
Cloudflare bills the average over the month, so their overage is an upper bound.</source>
        <translation>%1 werden als größter gesehener Umfang gemessen;
Cloudflare berechnet den Monatsdurchschnitt, ihre Überschreitung ist also eine Obergrenze.</translation>
    </message>
    <message>
        <source>/mo</source>
        <translation>/Monat</translation>
    </message>
    <message>
        <source>Limits and prices as of %1 (Workers Paid: %2 a month)</source>
        <translation>Limits und Preise mit Stand %1 (Workers Paid: %2 im Monat)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrik</translation>
    </message>
    <message>
        <source>Free/day</source>
        <translation>Free/Tag</translation>
    </message>
    <message>
        <source>Paid/month</source>
        <translation>Paid/Monat</translation>
    </message>
    <message>
        <source>Past included</source>
        <translation>Über Inklusivvolumen</translation>
    </message>
    <message>
        <source>%1: the free allowance is per month.</source>
        <translation>%1: das kostenlose Kontingent gilt pro Monat.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>From Cloudflare&apos;s pricing pages:</source>
        <translation>Aus den Preisseiten von Cloudflare:</translation>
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
        <translation>Unter 1 % des Tarifs</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>Aktualisierung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>MetricsServer</name>
    <message>
        <source>Tallyglass exporter</source>
        <translation>Tallyglass-Exporter</translation>
    </message>
    <message>
        <source>Cloudflare Workers usage against each account&apos;s plan limits.</source>
        <translation>Nutzung von Cloudflare Workers im Vergleich zu den Limits des Tarifs jedes Kontos.</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Metriken</translation>
    </message>
</context>
<context>
    <name>PaceRules</name>
    <message>
        <source>On pace for %1 by %2</source>
        <extracomment>%1 is a share of the limit (&quot;135%&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>Kurs auf %1 bis %2</translation>
    </message>
    <message>
        <source>On pace for about %1 by %2</source>
        <extracomment>%1 is a whole US-dollar amount (&quot;$14&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>Kurs auf etwa %1 bis %2</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Connect your Cloudflare account</source>
        <translation>Verbinden Sie Ihr Cloudflare-Konto</translation>
    </message>
    <message>
        <source>Create a read-only token and paste it: two steps.</source>
        <translation>Erstellen Sie ein Nur-Lese-Token und fügen Sie es ein: zwei Schritte.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Cloudflare-Dashboard öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Tallyglass beenden</translation>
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
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>RefreshUsageIntent</name>
    <message>
        <source>Refresh Tallyglass</source>
        <translation>Tallyglass aktualisieren</translation>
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
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>The proxy</source>
        <translation>Der Proxy</translation>
    </message>
    <message>
        <source>The proxy at %1:%2</source>
        <translation>Der Proxy unter %1:%2</translation>
    </message>
    <message>
        <source>%1 asks for a sign-in.</source>
        <translation>%1 verlangt eine Anmeldung.</translation>
    </message>
    <message>
        <source>%1 could not be reached.</source>
        <translation>%1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The request to Cloudflare timed out.</source>
        <translation>Die Anfrage an Cloudflare hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The answer from Cloudflare is larger than %1.</source>
        <translation>Die Antwort von Cloudflare ist größer als %1.</translation>
    </message>
    <message>
        <source>%1 could not reach Cloudflare.</source>
        <translation>%1 konnte Cloudflare nicht erreichen.</translation>
    </message>
    <message>
        <source>The answers from Cloudflare are larger than %1 in all.</source>
        <translation>Die Antworten von Cloudflare sind zusammen größer als %1.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&quot;%1&quot; is not a string.</source>
        <translation>„%1“ ist keine Zeichenkette.</translation>
    </message>
    <message>
        <source>&quot;CFUKeychainGroup&quot; is missing (&quot;&quot; keeps tokens in the settings file).</source>
        <translation>„CFUKeychainGroup“ fehlt (&quot;&quot; bewahrt Tokens in der Einstellungsdatei auf).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>„%1“ ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use %1: %2</source>
        <translation>%1 konnte nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>keine solche Datei.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2).</source>
        <translation>kein gültiges JSON (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>not a JSON object.</source>
        <translation>kein JSON-Objekt.</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Couldn&apos;t list the accounts of CLOUDFLARE_API_TOKEN: %1</source>
        <translation>Die Konten von CLOUDFLARE_API_TOKEN konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose one.</source>
        <translation>
            <numerusform>CLOUDFLARE_API_TOKEN sieht %n Konto; setzen Sie CLOUDFLARE_ACCOUNT_ID, um eines zu wählen.</numerusform>
            <numerusform>CLOUDFLARE_API_TOKEN sieht %n Konten; setzen Sie CLOUDFLARE_ACCOUNT_ID, um eines zu wählen.</numerusform>
        </translation>
    </message>
    <message>
        <source>CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.</source>
        <translation>CLOUDFLARE_ACCOUNT_ID ist keine 32-stellige Konto-ID.</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN holds characters a token cannot have.</source>
        <translation>CLOUDFLARE_API_TOKEN enthält Zeichen, die ein Token nicht haben kann.</translation>
    </message>
</context>
<context>
    <name>ServeCommand</name>
    <message>
        <source>serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>serve: die Zugangsdaten %1 können nicht gelesen werden: CREDENTIALS_DIRECTORY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>serve: --listen needs HOST:PORT, not &apos;%1&apos;.</source>
        <translation>serve: --listen braucht HOST:PORT, nicht „%1“.</translation>
    </message>
    <message>
        <source>serve: cannot listen on %1: %2</source>
        <translation>serve: auf %1 kann nicht gelauscht werden: %2</translation>
    </message>
    <message>
        <source>Serving http://%1:%2/metrics</source>
        <translation>Bereitgestellt unter http://%1:%2/metrics</translation>
    </message>
</context>
<context>
    <name>SettingsSuite</name>
    <message>
        <source>The settings file %1 is damaged: it is not a JSON object.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt: sie ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the settings file %1: %2.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Cloudflare verbinden</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Ein Konto hinzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Aktualisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrik</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Genutzt</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>alle Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>Updated %1 UTC (%2)</source>
        <translation>Aktualisiert %1 UTC (%2)</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>%1 Run &apos;tallyglass-cli tokens file&apos; to keep tokens in a file only you can read, or pass the token in CLOUDFLARE_API_TOKEN.</source>
        <translation>%1 Führen Sie „tallyglass-cli tokens file“ aus, um Tokens in einer nur für Sie lesbaren Datei aufzubewahren, oder übergeben Sie das Token in CLOUDFLARE_API_TOKEN.</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Couldn&apos;t write %1: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the token in the keyring: %1</source>
        <translation>Das Token konnte nicht im Schlüsselbund gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AccountController</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Alle Workers</translation>
    </message>
    <message>
        <source>Workers Free (daily limits)</source>
        <translation>Workers Free (Tageslimits)</translation>
    </message>
    <message>
        <source>Workers Paid (monthly, billed past included)</source>
        <translation>Workers Paid (monatlich, Abrechnung über dem Inklusivvolumen)</translation>
    </message>
    <message>
        <source>the 1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>the 2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>the 3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>the 4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>the 5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>the 6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>the 7th</source>
        <translation>7.</translation>
    </message>
    <message>
        <source>the 8th</source>
        <translation>8.</translation>
    </message>
    <message>
        <source>the 9th</source>
        <translation>9.</translation>
    </message>
    <message>
        <source>the 10th</source>
        <translation>10.</translation>
    </message>
    <message>
        <source>the 11th</source>
        <translation>11.</translation>
    </message>
    <message>
        <source>the 12th</source>
        <translation>12.</translation>
    </message>
    <message>
        <source>the 13th</source>
        <translation>13.</translation>
    </message>
    <message>
        <source>the 14th</source>
        <translation>14.</translation>
    </message>
    <message>
        <source>the 15th</source>
        <translation>15.</translation>
    </message>
    <message>
        <source>the 16th</source>
        <translation>16.</translation>
    </message>
    <message>
        <source>the 17th</source>
        <translation>17.</translation>
    </message>
    <message>
        <source>the 18th</source>
        <translation>18.</translation>
    </message>
    <message>
        <source>the 19th</source>
        <translation>19.</translation>
    </message>
    <message>
        <source>the 20th</source>
        <translation>20.</translation>
    </message>
    <message>
        <source>the 21st</source>
        <translation>21.</translation>
    </message>
    <message>
        <source>the 22nd</source>
        <translation>22.</translation>
    </message>
    <message>
        <source>the 23rd</source>
        <translation>23.</translation>
    </message>
    <message>
        <source>the 24th</source>
        <translation>24.</translation>
    </message>
    <message>
        <source>the 25th</source>
        <translation>25.</translation>
    </message>
    <message>
        <source>the 26th</source>
        <translation>26.</translation>
    </message>
    <message>
        <source>the 27th</source>
        <translation>27.</translation>
    </message>
    <message>
        <source>the 28th</source>
        <translation>28.</translation>
    </message>
    <message>
        <source>Free plan limits are account-wide, so All Workers matches what Cloudflare enforces. Each account keeps its own Worker and plan. Limits and prices as of %1.</source>
        <translation>Die Limits des kostenlosen Tarifs gelten für das ganze Konto, daher entspricht „Alle Workers“ dem, was Cloudflare durchsetzt. Jedes Konto behält seinen eigenen Worker und Tarif. Limits und Preise mit Stand %1.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AlertsController</name>
    <message>
        <source>%1 of a limit</source>
        <translation>%1 eines Limits</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Tallyglass alerts are on</source>
        <translation>Tallyglass-Warnungen sind eingeschaltet</translation>
    </message>
    <message>
        <source>You&apos;ll get a notification like this when a metric nears its limit or suddenly spikes.</source>
        <translation>Sie erhalten eine Benachrichtigung wie diese, wenn eine Metrik ihr Limit erreicht oder plötzlich stark ansteigt.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AppUpdater</name>
    <message>
        <source>The update feed answered HTTP %1.</source>
        <translation>Der Update-Feed antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <source>Tallyglass %1 is available</source>
        <translation>Tallyglass %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You have %1. Click to open its download page.</source>
        <translation>Sie haben %1. Klicken Sie, um die Download-Seite zu öffnen.</translation>
    </message>
    <message>
        <source>Tallyglass is up to date</source>
        <translation>Tallyglass ist aktuell</translation>
    </message>
    <message>
        <source>Version %1 is the newest.</source>
        <translation>Version %1 ist die neueste.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Tallyglass::ConnectController</name>
    <message>
        <source>The token can only read analytics. It&apos;s kept in your keyring and sent only to Cloudflare.</source>
        <translation>Das Token kann nur Analysedaten lesen. Es wird in Ihrem Schlüsselbund aufbewahrt und nur an Cloudflare gesendet.</translation>
    </message>
    <message>
        <source>The token can only read analytics. It stays on this computer and is sent only to Cloudflare.</source>
        <translation>Das Token kann nur Analysedaten lesen. Es bleibt auf diesem Computer und wird nur an Cloudflare gesendet.</translation>
    </message>
    <message>
        <source>You can keep the token in a settings file only you can read instead. Anyone who signs in as you, or reads your backups, can read it there.</source>
        <translation>Sie können das Token stattdessen in einer Einstellungsdatei aufbewahren, die nur Sie lesen können. Wer sich als Sie anmeldet oder Ihre Sicherungen liest, kann es dort lesen.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::FreedesktopNotifier</name>
    <message>
        <source>Open dashboard</source>
        <translation>Dashboard öffnen</translation>
    </message>
</context>
<context>
    <name>Tallyglass::PanelRules</name>
    <message>
        <source>Today · resets in %1</source>
        <translation>Heute · zurückgesetzt in %1</translation>
    </message>
    <message>
        <source>This month so far</source>
        <translation>Dieser Monat bisher</translation>
    </message>
    <message>
        <source>This month · about %1 bill</source>
        <translation>Dieser Monat · etwa %1 Rechnung</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassApp</name>
    <message>
        <source>Couldn&apos;t open the Cloudflare dashboard</source>
        <translation>Das Cloudflare-Dashboard konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No web browser opened %1. Is one installed and set as the default?</source>
        <translation>Kein Webbrowser hat %1 geöffnet. Ist einer installiert und als Standard festgelegt?</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassWidget</name>
    <message>
        <source>Today&apos;s usage against your plan&apos;s limits.</source>
        <translation>Die heutige Nutzung im Vergleich zu den Limits Ihres Tarifs.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TrayIcon</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Cloudflare-Dashboard öffnen</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Tallyglass beenden</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Nutzung anzeigen</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WelcomeController</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Willkommen bei Tallyglass</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>Your Workers usage against your plan&apos;s limits, in the tray and on your desktop. Connect Cloudflare with a read-only token: it takes about a minute.</source>
        <translation>Die Nutzung Ihrer Workers im Vergleich zu den Limits Ihres Tarifs, im Systembereich und auf Ihrem Desktop. Verbinden Sie Cloudflare mit einem Nur-Lese-Token: Das dauert etwa eine Minute.</translation>
    </message>
    <message>
        <source>Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or a bill catches you out.</source>
        <translation>Tallyglass aktualisiert sich alle 15 Minuten von selbst und warnt Sie, bevor ein Limit oder eine Rechnung Sie überrascht.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetHost</name>
    <message>
        <source>Add Widget…</source>
        <translation>Widget hinzufügen…</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Widget verschieben</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget entfernen</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetRules</name>
    <message>
        <source>Click the cloud in the system tray → Connect… to add your account.</source>
        <translation>Klicken Sie auf die Wolke im Systembereich → Verbinden…, um Ihr Konto hinzuzufügen.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Tallyglass, small widget</source>
        <translation>Tallyglass, kleines Widget</translation>
    </message>
    <message>
        <source>Tallyglass, medium widget</source>
        <translation>Tallyglass, mittleres Widget</translation>
    </message>
    <message>
        <source>Tallyglass, large widget</source>
        <translation>Tallyglass, großes Widget</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetWindow</name>
    <message>
        <source>Tallyglass widget</source>
        <translation>Tallyglass-Widget</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TokenCheck</name>
    <message>
        <source>The token holds control characters or non-ASCII text; paste the token exactly as Cloudflare shows it.</source>
        <translation>Das Token enthält Steuerzeichen oder Nicht-ASCII-Text; fügen Sie das Token genau so ein, wie Cloudflare es anzeigt.</translation>
    </message>
</context>
<context>
    <name>TokenPlace</name>
    <message>
        <source>Couldn&apos;t read the token from the keyring.</source>
        <translation>Das Token konnte nicht aus dem Schlüsselbund gelesen werden.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) can be reached in this session.</source>
        <translation>In dieser Sitzung ist kein Schlüsselbund (Secret Service) erreichbar.</translation>
    </message>
</context>
<context>
    <name>TokenStore</name>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>Der Schlüsselbund hat nicht rechtzeitig geantwortet</translation>
    </message>
</context>
<context>
    <name>TokensCommand</name>
    <message>
        <source>Tokens are kept in the keyring (Secret Service).</source>
        <translation>Tokens werden im Schlüsselbund (Secret Service) aufbewahrt.</translation>
    </message>
    <message>
        <source>Tokens are kept in %1, readable by you only.</source>
        <translation>Tokens werden in %1 aufbewahrt, nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>tokens: this installation keeps tokens in the settings file (its Info.json has an empty &quot;CFUKeychainGroup&quot;).</source>
        <translation>tokens: diese Installation bewahrt Tokens in der Einstellungsdatei auf (ihre Info.json hat einen leeren „CFUKeychainGroup“).</translation>
    </message>
    <message>
        <source>The current account has no token there yet: run tallyglass-cli connect.</source>
        <translation>Das aktuelle Konto hat dort noch kein Token: Führen Sie tallyglass-cli connect aus.</translation>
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
        <translation>Tallyglass: %1 bei %2 des Tarifs</translation>
    </message>
</context>
<context>
    <name>UsageSettings</name>
    <message>
        <source>The settings file %1 is damaged: its settings do not decode.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt: ihre Einstellungen lassen sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>UsageWidgetView</name>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>No limits measured</source>
        <translation>Keine Limits gemessen</translation>
    </message>
    <message>
        <source>Under 1% of plan</source>
        <translation>Unter 1 % des Tarifs</translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Am vollsten: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Willkommen bei Tallyglass</translation>
    </message>
</context>
<context>
    <name>WelcomeDoneStep</name>
    <message>
        <source>Find it in the tray</source>
        <translation>Im Systembereich zu finden</translation>
    </message>
    <message>
        <source>Click the cloud in the system tray to see every metric. It shows the fullest one&apos;s percentage.</source>
        <translation>Klicken Sie auf die Wolke im Systembereich, um jede Metrik zu sehen. Sie zeigt den Prozentwert der vollsten.</translation>
    </message>
    <message>
        <source>Add the desktop widget</source>
        <translation>Das Desktop-Widget hinzufügen</translation>
    </message>
    <message>
        <source>Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.</source>
        <translation>Starten Sie Tallyglass Widgets aus Ihren Anwendungen und fügen Sie dann eines über das Kontextmenü hinzu. In klein, mittel und groß.</translation>
    </message>
    <message>
        <source>Change things later</source>
        <translation>Später ändern</translation>
    </message>
    <message>
        <source>The panel&apos;s settings button picks a single Worker, your plan, and more.</source>
        <translation>Die Einstellungstaste des Panels wählt einen einzelnen Worker, Ihren Tarif und mehr.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Frühwarnungen</translation>
    </message>
    <message>
        <source>When a metric nears its limit, or suddenly runs far faster than usual.</source>
        <translation>Wenn eine Metrik ihr Limit erreicht oder plötzlich viel schneller läuft als üblich.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Alerts need Tallyglass running.</source>
        <translation>Warnungen brauchen ein laufendes Tallyglass.</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Cloudflare verbinden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Couldn&apos;t change %1: %2</source>
        <translation>%1 konnte nicht geändert werden: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
</TS>
