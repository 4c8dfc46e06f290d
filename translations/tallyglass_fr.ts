<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutRow</name>
    <message>
        <source>Tallyglass is free and open source</source>
        <translation>Tallyglass est un logiciel libre et open source</translation>
    </message>
    <message>
        <source>If it saves you a surprise bill, you can sponsor its development.</source>
        <translation>S’il vous évite une mauvaise surprise sur la facture, vous pouvez soutenir son développement.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Soutenir</translation>
    </message>
</context>
<context>
    <name>AccountMenu</name>
    <message>
        <source>Switch account</source>
        <translation>Changer de compte</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>Ajouter un compte…</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>Compte : %1</translation>
    </message>
</context>
<context>
    <name>AccountPoller</name>
    <message>
        <source>Not refreshed since the start yet.</source>
        <translation>Pas encore actualisé depuis le démarrage.</translation>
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
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>Ajouter un compte…</translation>
    </message>
    <message>
        <source>Forget this account and its token</source>
        <translation>Oublier ce compte et son jeton</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Worker</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Offre</translation>
    </message>
    <message>
        <source>Billing cycle starts on</source>
        <translation>Le cycle de facturation commence le</translation>
    </message>
    <message>
        <source>As on your Cloudflare invoice</source>
        <translation>Comme sur votre facture Cloudflare</translation>
    </message>
</context>
<context>
    <name>AccountToken</name>
    <message>
        <source>%1: cannot read the token: %2</source>
        <translation>%1 : impossible de lire le jeton : %2</translation>
    </message>
    <message>
        <source>%1: the token is not in a plain file.</source>
        <translation>%1 : le jeton n’est pas dans un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1: the token file may be read by others; make it its user&apos;s alone (chmod 600).</source>
        <translation>%1 : le fichier du jeton peut être lu par d’autres ; réservez-le à son seul utilisateur (chmod 600).</translation>
    </message>
    <message>
        <source>%1: the file does not hold a token.</source>
        <translation>%1 : le fichier ne contient pas de jeton.</translation>
    </message>
    <message>
        <source>The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>Impossible de lire l’identifiant %1 : CREDENTIALS_DIRECTORY n’est pas défini.</translation>
    </message>
    <message>
        <source>No token is stored for the account %1; connect it with tallyglass-cli connect.</source>
        <translation>Aucun jeton n’est enregistré pour le compte %1 ; connectez-le avec tallyglass-cli connect.</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de compte</translation>
    </message>
    <message>
        <source>A Worker without recent traffic</source>
        <translation>Un Worker sans trafic récent</translation>
    </message>
    <message>
        <source>Other Worker name</source>
        <translation>Autre nom de Worker</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Ouvrir le tableau de bord Cloudflare</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
</context>
<context>
    <name>AlertNotes</name>
    <message>
        <source>this month&apos;s included amount</source>
        <translation>la quantité incluse ce mois-ci</translation>
    </message>
    <message>
        <source>this month&apos;s free allowance</source>
        <translation>la franchise gratuite de ce mois</translation>
    </message>
    <message>
        <source>today&apos;s limit</source>
        <translation>la limite du jour</translation>
    </message>
    <message>
        <source>%1 passed %2</source>
        <translation>%1 a dépassé %2</translation>
    </message>
    <message>
        <source>%1 reached %2</source>
        <translation>%1 a atteint %2</translation>
    </message>
    <message>
        <source>%1 at %2 of %3</source>
        <translation>%1 à %2 de %3</translation>
    </message>
    <message>
        <source> Cloudflare bills %1 past it.</source>
        <translation> Au-delà, Cloudflare facture %1.</translation>
    </message>
    <message>
        <source> Past it, Cloudflare bills %1.</source>
        <translation> Au-delà, Cloudflare facture %1.</translation>
    </message>
    <message>
        <source> Cloudflare refuses more until the 00:00 UTC reset, in %1.</source>
        <translation> Cloudflare refuse toute nouvelle requête jusqu’à la remise à zéro de 00:00 UTC, dans %1.</translation>
    </message>
    <message>
        <source> The limit resets at 00:00 UTC, in %1.</source>
        <translation> La limite est remise à zéro à 00:00 UTC, dans %1.</translation>
    </message>
    <message>
        <source>the included %1</source>
        <translation>la quantité incluse de %1</translation>
    </message>
    <message>
        <source> At this pace you&apos;ll reach %1 in %2.</source>
        <translation> À ce rythme, vous atteindrez %1 dans %2.</translation>
    </message>
    <message>
        <source> At this pace that&apos;s about %1 an hour.</source>
        <translation> À ce rythme, cela fait environ %1 par heure.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 sur %2.</translation>
    </message>
    <message>
        <source>Estimated charges passed %1</source>
        <translation>Les frais estimés ont dépassé %1</translation>
    </message>
    <message>
        <source>About %1 past your plan&apos;s included usage this month, by Tallyglass&apos;s estimate.</source>
        <translation>Environ %1 au-delà de l’utilisation incluse dans votre offre ce mois-ci, selon l’estimation de Tallyglass.</translation>
    </message>
    <message>
        <source>Charges on pace to pass %1</source>
        <translation>Les frais sont en passe de dépasser %1</translation>
    </message>
    <message>
        <source>At this pace, charges pass your %1 budget around %2.</source>
        <translation>À ce rythme, les frais dépasseront votre budget de %1 vers le %2.</translation>
    </message>
    <message>
        <source>%1 per thousand</source>
        <translation>%1 le millier</translation>
    </message>
    <message>
        <source>%1 per million</source>
        <translation>%1 le million</translation>
    </message>
    <message>
        <source>About %1 an hour, %2× its rate over the last day.</source>
        <translation>Environ %1 par heure, %2× son rythme du dernier jour.</translation>
    </message>
    <message>
        <source>About %1 an hour, up from none over the last day.</source>
        <translation>Environ %1 par heure, contre rien le dernier jour.</translation>
    </message>
    <message>
        <source>Unusual spike in %1</source>
        <translation>Pic inhabituel de %1</translation>
    </message>
    <message>
        <source>%1 per hour</source>
        <translation>%1 par heure</translation>
    </message>
</context>
<context>
    <name>AlertsSection</name>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Checked every 15 minutes while Tallyglass is running, so keep Launch at login on. Click a notification to open the Cloudflare dashboard.</source>
        <translation>Vérifié toutes les 15 minutes tant que Tallyglass tourne : gardez donc « Lancer à la connexion » activé. Cliquez sur une notification pour ouvrir le tableau de bord Cloudflare.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Notifications d’alerte précoce</translation>
    </message>
    <message>
        <source>Warn at</source>
        <translation>Avertir à</translation>
    </message>
    <message>
        <source>Warn when estimated charges pass</source>
        <translation>Avertir quand les frais estimés dépassent</translation>
    </message>
    <message>
        <source>Unusual spikes</source>
        <translation>Pics inhabituels</translation>
    </message>
    <message>
        <source>A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.</source>
        <translation>Une métrique qui tourne à 10× son rythme habituel pendant une demi-heure, comme une boucle d’alarmes d’un Durable Object qui s’emballe.</translation>
    </message>
    <message>
        <source>No notification service answers, so Tallyglass can&apos;t show notifications.</source>
        <translation>Aucun service de notification ne répond : Tallyglass ne peut pas afficher de notifications.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Envoyer une notification de test</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Cloudflare&apos;s answer was not valid JSON.</source>
        <translation>La réponse de Cloudflare n’était pas du JSON valide.</translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1 with %2 instead of JSON.</source>
        <translation>Cloudflare a répondu HTTP %1 avec %2 au lieu de JSON.</translation>
    </message>
    <message>
        <source>GraphQL error</source>
        <translation>Erreur GraphQL</translation>
    </message>
    <message>
        <source>Unexpected response for %1</source>
        <translation>Réponse inattendue pour %1</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer held no account list.</source>
        <translation>La réponse de Cloudflare ne contenait aucune liste de comptes.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer listed no account with a valid ID.</source>
        <translation>La réponse de Cloudflare ne citait aucun compte avec un ID valide.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was not in a known shape.</source>
        <translation>La réponse de facturation de Cloudflare n’avait pas une forme connue.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was an error.</source>
        <translation>La réponse de facturation de Cloudflare était une erreur.</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Worker requests</source>
        <translation>Requêtes Worker</translation>
    </message>
    <message>
        <source>Worker CPU ms</source>
        <translation>CPU Worker ms</translation>
    </message>
    <message>
        <source>Worker errors</source>
        <translation>Erreurs Worker</translation>
    </message>
    <message>
        <source>DO requests</source>
        <translation>Requêtes DO</translation>
    </message>
    <message>
        <source>DO duration GB-s</source>
        <translation>Durée DO Go-s</translation>
    </message>
    <message>
        <source>DO rows read</source>
        <translation>Lignes DO lues</translation>
    </message>
    <message>
        <source>DO rows written</source>
        <translation>Lignes DO écrites</translation>
    </message>
    <message>
        <source>DO storage</source>
        <translation>Stockage DO</translation>
    </message>
    <message>
        <source>KV reads</source>
        <translation>Lectures KV</translation>
    </message>
    <message>
        <source>KV writes</source>
        <translation>Écritures KV</translation>
    </message>
    <message>
        <source>KV deletes</source>
        <translation>Suppressions KV</translation>
    </message>
    <message>
        <source>KV lists</source>
        <translation>Listes KV</translation>
    </message>
    <message>
        <source>KV storage</source>
        <translation>Stockage KV</translation>
    </message>
    <message>
        <source>D1 rows read</source>
        <translation>Lignes D1 lues</translation>
    </message>
    <message>
        <source>D1 rows written</source>
        <translation>Lignes D1 écrites</translation>
    </message>
    <message>
        <source>D1 storage</source>
        <translation>Stockage D1</translation>
    </message>
    <message>
        <source>Workers AI neurons</source>
        <translation>Neurones Workers AI</translation>
    </message>
    <message>
        <source>R2 storage</source>
        <translation>Stockage R2</translation>
    </message>
    <message>
        <source>R2 Class A ops</source>
        <translation>Opérations R2 classe A</translation>
    </message>
    <message>
        <source>R2 Class B ops</source>
        <translation>Opérations R2 classe B</translation>
    </message>
    <message>
        <source>Queues operations</source>
        <translation>Opérations Queues</translation>
    </message>
    <message>
        <source>Vector dims queried</source>
        <translation>Dim. vectorielles interrogées</translation>
    </message>
    <message>
        <source>Vector dims stored</source>
        <translation>Dim. vectorielles stockées</translation>
    </message>
    <message>
        <source>Workflows steps</source>
        <translation>Étapes Workflows</translation>
    </message>
    <message>
        <source>Workflows storage</source>
        <translation>Stockage Workflows</translation>
    </message>
    <message>
        <source>Browser Run hours</source>
        <translation>Heures Browser Run</translation>
    </message>
    <message>
        <source>Containers egress</source>
        <translation>Sortie Containers</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>The request to Cloudflare was cancelled.</source>
        <translation>La requête à Cloudflare a été annulée.</translation>
    </message>
    <message numerus="yes">
        <source>Cloudflare&apos;s rate limit was reached; trying again in %n min.</source>
        <translation>
            <numerusform>La limite de requêtes de Cloudflare a été atteinte ; nouvel essai dans %n min.</numerusform>
            <numerusform>La limite de requêtes de Cloudflare a été atteinte ; nouvel essai dans %n min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1.</source>
        <translation>Cloudflare a répondu HTTP %1.</translation>
    </message>
    <message>
        <source>Connect your Cloudflare account in Tallyglass.</source>
        <translation>Connectez votre compte Cloudflare dans Tallyglass.</translation>
    </message>
    <message>
        <source>The account ID should be 32 hex characters.</source>
        <translation>L’ID de compte doit compter 32 caractères hexadécimaux.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>always ask Cloudflare</source>
        <translation>toujours interroger Cloudflare</translation>
    </message>
    <message>
        <source>show a stored reading younger than this (default 840)</source>
        <translation>afficher une mesure enregistrée plus récente que ceci (840 par défaut)</translation>
    </message>
    <message>
        <source>judge against this plan, for this run only</source>
        <translation>juger selon cette offre, pour cette exécution seulement</translation>
    </message>
    <message>
        <source>measure this Worker, for this run only</source>
        <translation>mesurer ce Worker, pour cette exécution seulement</translation>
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
        <translation>CLOUDFLARE_API_TOKEN et CLOUDFLARE_ACCOUNT_ID dans l’environnement, s’ils sont définis, servent
pour cette exécution à la place du compte connecté ; ils ne sont jamais enregistrés.

Code de sortie :
  0   tout va bien
  1   l’actualisation a échoué (réseau, réponse de Cloudflare, trousseau, configuration)
  2   non connecté
  64  mauvaise utilisation
</translation>
    </message>
    <message>
        <source>the refresh result as one JSON document</source>
        <translation>le résultat de l’actualisation en un document JSON</translation>
    </message>
    <message>
        <source>one line of JSON for a status bar&apos;s custom module</source>
        <translation>une ligne de JSON pour le module personnalisé d’une barre d’état</translation>
    </message>
    <message>
        <source>Prometheus text format, for node_exporter&apos;s textfile collector</source>
        <translation>format texte Prometheus, pour le textfile collector de node_exporter</translation>
    </message>
    <message>
        <source>show usage (--json, --waybar, --prometheus; --force to refetch)</source>
        <translation>afficher l’utilisation (--json, --waybar, --prometheus ; --force pour tout récupérer)</translation>
    </message>
    <message>
        <source>Shows today&apos;s and this month&apos;s usage of the current account against its plan,
and where the bill or the fullest metric is headed by the billing cycle&apos;s end.
A stored reading younger than --min-age seconds (default 840) is shown without asking
Cloudflare; --force always asks.
</source>
        <translation>Affiche l’utilisation du jour et du mois du compte actuel par rapport à son offre,
et où se dirigent la facture ou la métrique la plus remplie d’ici la fin du cycle de facturation.
Une mesure enregistrée plus récente que --min-age secondes (840 par défaut) est affichée sans
interroger Cloudflare ; --force interroge toujours.
</translation>
    </message>
    <message>
        <source>the days as one JSON document</source>
        <translation>les jours en un document JSON</translation>
    </message>
    <message>
        <source>one metric&apos;s figure for each day</source>
        <translation>la valeur d’une métrique pour chaque jour</translation>
    </message>
    <message>
        <source>Shows one metric&apos;s figure for each UTC day, from the billing cycle&apos;s start (or the
first day the stored readings hold) to today, and a sparkline of them. On the free
plan each day&apos;s share of the daily limit is shown too. ROW is one of the ids below;
without it, the metric closest to its limit. The reading is taken as status takes it.
</source>
        <translation>Affiche la valeur d’une métrique pour chaque jour UTC, du début du cycle de facturation (ou du
premier jour des mesures enregistrées) à aujourd’hui, avec leur sparkline. Avec l’offre gratuite,
la part de la limite quotidienne de chaque jour est aussi affichée. ROW est l’un des ID ci-dessous ;
sans lui, la métrique la plus proche de sa limite. La mesure est prise comme pour status.
</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>set the plan and the billing cycle&apos;s start</source>
        <translation>définir l’offre et le début du cycle de facturation</translation>
    </message>
    <message>
        <source>the day of the month the billing cycle starts on, 1 to 28</source>
        <translation>le jour du mois où commence le cycle de facturation, de 1 à 28</translation>
    </message>
    <message>
        <source>Sets the Workers plan usage is judged against, the day of the month the account&apos;s
billing cycle starts on (the day its Workers Paid subscription began; default 1),
or both. The month&apos;s readings and the pace run over that cycle. Without free or
paid the plan stays as it is.
</source>
        <translation>Définit l’offre Workers selon laquelle l’utilisation est jugée, le jour du mois où commence
le cycle de facturation du compte (le jour où son abonnement Workers Paid a commencé ; 1 par
défaut), ou les deux. Les mesures du mois et le rythme portent sur ce cycle. Sans free ni
paid, l’offre reste inchangée.
</translation>
    </message>
    <message>
        <source>connect an account with an API token read from standard input</source>
        <translation>connecter un compte avec un jeton d’API lu sur l’entrée standard</translation>
    </message>
    <message>
        <source>the Account ID, or a dashboard URL that contains it</source>
        <translation>l’ID de compte, ou une URL du tableau de bord qui le contient</translation>
    </message>
    <message>
        <source>list, switch or remove remembered accounts</source>
        <translation>lister, changer ou retirer des comptes mémorisés</translation>
    </message>
    <message>
        <source>Lists the remembered accounts (the current one marked with *), makes another one current,
or forgets one and its token.
</source>
        <translation>Liste les comptes mémorisés (l’actuel marqué d’un *), en rend un autre actuel,
ou en oublie un avec son jeton.
</translation>
    </message>
    <message>
        <source>measure one Worker, or --all</source>
        <translation>mesurer un seul Worker, ou --all</translation>
    </message>
    <message>
        <source>measure all Workers again</source>
        <translation>mesurer de nouveau tous les Workers</translation>
    </message>
    <message>
        <source>Measures the Worker metrics for one Worker only, or for all Workers again.
</source>
        <translation>Mesure les métriques Worker pour un seul Worker, ou de nouveau pour tous les Workers.
</translation>
    </message>
    <message>
        <source>list the Workers of the last seven days</source>
        <translation>lister les Workers des sept derniers jours</translation>
    </message>
    <message>
        <source>Lists the current account&apos;s Workers of the last seven days, busiest first.
CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.
</source>
        <translation>Liste les Workers du compte actuel sur les sept derniers jours, les plus actifs d’abord.
CLOUDFLARE_API_TOKEN et CLOUDFLARE_ACCOUNT_ID fonctionnent comme pour status.
</translation>
    </message>
    <message>
        <source>show the limits and prices</source>
        <translation>afficher les limites et les prix</translation>
    </message>
    <message>
        <source>Shows the limits and prices usage is judged by.
</source>
        <translation>Affiche les limites et les prix selon lesquels l’utilisation est jugée.
</translation>
    </message>
    <message>
        <source>keep API tokens in the keyring or in a file only you can read</source>
        <translation>garder les jetons d’API dans le trousseau ou dans un fichier lisible par vous seul</translation>
    </message>
    <message>
        <source>Says where API tokens are kept, or chooses: the desktop&apos;s keyring (Secret Service, the
default), or a file in the settings folder that only you can read, for machines
without a keyring. No token moves; connect again after a change.
</source>
        <translation>Indique où sont gardés les jetons d’API, ou choisit : le trousseau du bureau (Secret Service, par
défaut), ou un fichier du dossier des réglages lisible par vous seul, pour les machines sans
trousseau. Aucun jeton n’est déplacé ; reconnectez-vous après un changement.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Utilisation : %1 %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;. See &apos;tallyglass-cli %1 --help&apos;.</source>
        <translation>%1 : argument inattendu « %2 ». Voir « tallyglass-cli %1 --help ».</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 attend une valeur.</translation>
    </message>
    <message>
        <source>--min-age needs a number of seconds.</source>
        <translation>--min-age attend un nombre de secondes.</translation>
    </message>
    <message>
        <source>%1: give --force or --min-age once.</source>
        <translation>%1 : indiquez --force ou --min-age une seule fois.</translation>
    </message>
    <message>
        <source>%1: --min-age needs a number of seconds, 0 or more, not &apos;%2&apos;.</source>
        <translation>%1 : --min-age attend un nombre de secondes, 0 ou plus, pas « %2 ».</translation>
    </message>
    <message>
        <source>%1: --%2 needs a value.</source>
        <translation>%1 : --%2 attend une valeur.</translation>
    </message>
    <message>
        <source>%1: unknown plan &apos;%2&apos;; use free or paid.</source>
        <translation>%1 : offre inconnue « %2 » ; utilisez free ou paid.</translation>
    </message>
    <message>
        <source>status: choose one of --json, --waybar and --prometheus.</source>
        <translation>status : choisissez une option parmi --json, --waybar et --prometheus.</translation>
    </message>
    <message>
        <source>history: give --json once.</source>
        <translation>history : indiquez --json une seule fois.</translation>
    </message>
    <message>
        <source>history: unknown row &apos;%1&apos;; use one of %2.</source>
        <translation>history : ligne inconnue « %1 » ; utilisez l’une de %2.</translation>
    </message>
    <message>
        <source>--account-id needs the Account ID.</source>
        <translation>--account-id attend l’ID de compte.</translation>
    </message>
    <message>
        <source>connect: the only option is --account-id; the token is read from standard input.</source>
        <translation>connect : la seule option est --account-id ; le jeton est lu sur l’entrée standard.</translation>
    </message>
    <message>
        <source>accounts %1: which account? Give its ID.</source>
        <translation>accounts %1 : quel compte ? Indiquez son ID.</translation>
    </message>
    <message>
        <source>--cycle-day needs a day of the month from %1 to %2.</source>
        <translation>--cycle-day attend un jour du mois de %1 à %2.</translation>
    </message>
    <message>
        <source>plan: give one plan, free or paid, or --cycle-day DAY, or both.</source>
        <translation>plan : indiquez une offre, free ou paid, ou --cycle-day JOUR, ou les deux.</translation>
    </message>
    <message>
        <source>plan: give --cycle-day once.</source>
        <translation>plan : indiquez --cycle-day une seule fois.</translation>
    </message>
    <message>
        <source>plan: unknown plan &apos;%1&apos;; use free or paid.</source>
        <translation>plan : offre inconnue « %1 » ; utilisez free ou paid.</translation>
    </message>
    <message>
        <source>plan: --cycle-day needs a day of the month from %1 to %2, not &apos;%3&apos;.</source>
        <translation>plan : --cycle-day attend un jour du mois de %1 à %2, pas « %3 ».</translation>
    </message>
    <message>
        <source>worker: give one Worker name, or --all.</source>
        <translation>worker : indiquez un nom de Worker, ou --all.</translation>
    </message>
    <message>
        <source>tokens: choose keyring or file.</source>
        <translation>tokens : choisissez keyring ou file.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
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
        <translation>Utilisation : tallyglass-cli COMMANDE [OPTIONS]

L’utilisation de Cloudflare Workers face aux limites de votre offre, aujourd’hui et ce mois-ci.

Commandes :
%1
Lancez « tallyglass-cli COMMANDE --help » pour les options d’une commande.
Les réglages se trouvent sous $XDG_CONFIG_HOME/tallyglass ; TALLYGLASS_RESOURCE_DIR désigne un
autre dossier contenant Info.json et Limits.json.
</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Run &apos;tallyglass-cli --help&apos; for the list.</source>
        <translation>Commande inconnue « %1 ». Lancez « tallyglass-cli --help » pour la liste.</translation>
    </message>
    <message>
        <source>Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the
accounts it can see and remembers them. A token that cannot list its accounts needs
--account-id with the Account ID, or any dashboard URL that contains it. Billing, read
is optional: with it, the paid plan&apos;s status shows what Cloudflare has billed too.
</source>
        <translation>Lit un jeton d’API Cloudflare (Account Analytics, lecture) sur l’entrée standard, trouve les
comptes qu’il voit et les mémorise. Un jeton qui ne peut pas lister ses comptes a besoin de
--account-id avec l’ID de compte, ou d’une URL du tableau de bord qui le contient. Billing, lecture
est facultatif : avec lui, l’état de l’offre payante montre aussi ce que Cloudflare a facturé.
</translation>
    </message>
    <message>
        <source>serve many accounts&apos; usage to Prometheus</source>
        <translation>servir l’utilisation de plusieurs comptes à Prometheus</translation>
    </message>
    <message>
        <source>the accounts to measure (JSON)</source>
        <translation>les comptes à mesurer (JSON)</translation>
    </message>
    <message>
        <source>where to listen (default 127.0.0.1:10150)</source>
        <translation>où écouter (127.0.0.1:10150 par défaut)</translation>
    </message>
    <message>
        <source>Serves the usage of the configuration&apos;s accounts at /metrics for Prometheus,
refreshing each in the background at the configured interval. A scrape never
queries Cloudflare. See the README&apos;s section for teams for the file&apos;s keys.
</source>
        <translation>Sert l’utilisation des comptes de la configuration sur /metrics pour Prometheus,
en actualisant chacun en arrière-plan à l’intervalle configuré. Un scrape
n’interroge jamais Cloudflare. Les clés du fichier sont décrites dans la section
pour les équipes du README.
</translation>
    </message>
    <message>
        <source>serve: give the configuration with --config FILE.</source>
        <translation>serve : indiquez la configuration avec --config FILE.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Not connected. Run tallyglass-cli connect.</source>
        <translation>Non connecté. Lancez tallyglass-cli connect.</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>tous les Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>cycle from day %1</source>
        <translation>cycle à partir du jour %1</translation>
    </message>
    <message>
        <source>accounts %1: no remembered account has the ID &apos;%2&apos;. Run tallyglass-cli accounts for the list.</source>
        <translation>accounts %1 : aucun compte mémorisé n’a l’ID « %2 ». Lancez tallyglass-cli accounts pour la liste.</translation>
    </message>
    <message>
        <source>history: the stored reading has no such row; &apos;tallyglass-cli history --force&apos; fetches every row.</source>
        <translation>history : la mesure enregistrée n’a pas cette ligne ; « tallyglass-cli history --force » récupère toutes les lignes.</translation>
    </message>
    <message>
        <source>connect: no token on standard input.</source>
        <translation>connect : aucun jeton sur l’entrée standard.</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Pass --account-id with your Account ID, or any dashboard URL that contains it.</source>
        <translation>Ce jeton ne peut pas lister ses comptes (c’est un jeton utilisateur). Passez --account-id avec votre ID de compte, ou une URL du tableau de bord qui le contient.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>Le fichier de réglages endommagé a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Connected:</source>
        <translation>Connecté :</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Offre : %1</translation>
    </message>
    <message>
        <source>Billing cycle: from day %1 of each month (the next one starts %2)</source>
        <translation>Cycle de facturation : à partir du jour %1 de chaque mois (le prochain commence le %2)</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Tous les Workers</translation>
    </message>
    <message>
        <source>Worker: %1</source>
        <translation>Worker : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t list the Workers: %1</source>
        <translation>Impossible de lister les Workers : %1</translation>
    </message>
    <message>
        <source>No Worker had requests in the last seven days.</source>
        <translation>Aucun Worker n’a reçu de requêtes ces sept derniers jours.</translation>
    </message>
    <message>
        <source>Paste your Cloudflare API token: </source>
        <translation>Collez votre jeton d’API Cloudflare : </translation>
    </message>
</context>
<context>
    <name>ConnectFlow</name>
    <message>
        <source>Couldn&apos;t connect: %1</source>
        <translation>Connexion impossible : %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t contain a 32-character account ID.</source>
        <translation>Ceci ne contient pas d’ID de compte de 32 caractères.</translation>
    </message>
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation>Créer un jeton en lecture seule</translation>
    </message>
    <message>
        <source>Create Token…</source>
        <translation>Créer un jeton…</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>Collez-le ici</translation>
    </message>
    <message>
        <source>The account and your Workers are found from the token.</source>
        <translation>Le compte et vos Workers sont trouvés à partir du jeton.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Or paste the token into this field</source>
        <translation>Ou collez le jeton dans ce champ</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Paste your Account ID, or any dashboard URL that contains it.</source>
        <translation>Ce jeton ne peut pas lister ses comptes (c’est un jeton utilisateur). Collez votre ID de compte, ou une URL du tableau de bord qui le contient.</translation>
    </message>
    <message>
        <source>32 hex characters</source>
        <translation>32 caractères hexadécimaux</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de compte</translation>
    </message>
    <message>
        <source>Find it</source>
        <translation>Où le trouver</translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.</source>
        <translation>Ouvre Cloudflare avec Account Analytics · Read sélectionné. Ajoutez si vous voulez Billing · Read, pour voir ce que Cloudflare a facturé à côté de l’estimation. Choisissez votre compte, cliquez sur Continue to summary → Create Token, puis sur Copy.</translation>
    </message>
    <message>
        <source>Keep It in a File</source>
        <translation>Le garder dans un fichier</translation>
    </message>
</context>
<context>
    <name>DisplayRules</name>
    <message>
        <source>Part of this figure could not be read: %1</source>
        <translation>Une partie de cette valeur n’a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>Within plan</source>
        <translation>Dans l’offre</translation>
    </message>
    <message>
        <source>Estimated bill this month: about %1, including the %2 Workers Paid subscription.</source>
        <translation>Facture estimée ce mois-ci : environ %1, dont l’abonnement Workers Paid de %2.</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 au-delà</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>Limite atteinte</translation>
    </message>
    <message>
        <source>Cloudflare billed %1</source>
        <translation>Cloudflare a facturé %1</translation>
    </message>
    <message>
        <source>Cloudflare billed %1 for %2 – %3</source>
        <translation>Cloudflare a facturé %1 du %2 au %3</translation>
    </message>
    <message>
        <source>Cloudflare billed %1; this estimate is 0.</source>
        <translation>Cloudflare a facturé %1 ; cette estimation est de 0.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 above this estimate.</source>
        <translation>Cloudflare a facturé %1, %2 de plus que cette estimation.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 below this estimate.</source>
        <translation>Cloudflare a facturé %1, %2 de moins que cette estimation.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: not read, limit %2</source>
        <translation>%1 : non lu, limite %2</translation>
    </message>
    <message>
        <source>under 1%</source>
        <translation>moins de 1 %</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s included amount, %3 of %4</source>
        <translation>%1 : %2 de la quantité incluse ce mois-ci, %3 sur %4</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s limit, %3 of %4</source>
        <translation>%1 : %2 de la limite du mois, %3 sur %4</translation>
    </message>
    <message>
        <source>%1: %2 of today&apos;s limit, %3 of %4</source>
        <translation>%1 : %2 de la limite du jour, %3 sur %4</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Updated now</source>
        <translation>Mis à jour à l’instant</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n min. ago</source>
        <translation>
            <numerusform>Mis à jour il y a %n min</numerusform>
            <numerusform>Mis à jour il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n hr. ago</source>
        <translation>
            <numerusform>Mis à jour il y a %n h</numerusform>
            <numerusform>Mis à jour il y a %n h</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation>Mis à jour hier</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n days ago</source>
        <translation>
            <numerusform>Mis à jour il y a %n jour</numerusform>
            <numerusform>Mis à jour il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <translation>
            <numerusform>il y a %n j</numerusform>
            <numerusform>il y a %n j</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExporterConfig</name>
    <message>
        <source>%1 is not an object.</source>
        <translation>%1 n’est pas un objet.</translation>
    </message>
    <message>
        <source>%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring instead.</source>
        <translation>%1 contient un jeton ; indiquez plutôt tokenFile, tokenCredential ou tokenKeyring.</translation>
    </message>
    <message>
        <source>%1 is not a key of an account.</source>
        <translation>%1 n’est pas une clé de compte.</translation>
    </message>
    <message>
        <source>%1 is missing: give the account ID.</source>
        <translation>%1 manque : indiquez l’ID du compte.</translation>
    </message>
    <message>
        <source>%1 is not a 32-character account ID.</source>
        <translation>%1 n’est pas un ID de compte de 32 caractères.</translation>
    </message>
    <message>
        <source>%1 is not a string.</source>
        <translation>%1 n’est pas une chaîne.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 is not free or paid.</source>
        <translation>%1 n’est ni free ni paid.</translation>
    </message>
    <message>
        <source>%1 is not a day of the month from 1 to 28.</source>
        <translation>%1 n’est pas un jour du mois de 1 à 28.</translation>
    </message>
    <message>
        <source>%1 is not an amount of US dollars.</source>
        <translation>%1 n’est pas un montant en dollars US.</translation>
    </message>
    <message>
        <source>%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.</source>
        <translation>%1 attend exactement une clé parmi tokenFile, tokenCredential et tokenKeyring.</translation>
    </message>
    <message>
        <source>%1 is not a file&apos;s path.</source>
        <translation>%1 n’est pas un chemin de fichier.</translation>
    </message>
    <message>
        <source>%1 is not a credential&apos;s name.</source>
        <translation>%1 n’est pas un nom d’identifiant.</translation>
    </message>
    <message>
        <source>%1 can only be true.</source>
        <translation>%1 ne peut valoir que true.</translation>
    </message>
    <message>
        <source>%1: cannot read the configuration: %2</source>
        <translation>%1 : impossible de lire la configuration : %2</translation>
    </message>
    <message>
        <source>%1: the configuration is larger than 1 MiB.</source>
        <translation>%1 : la configuration dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>not JSON: %1.</source>
        <translation>pas du JSON : %1.</translation>
    </message>
    <message>
        <source>the configuration is not a JSON object.</source>
        <translation>la configuration n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>%1 is not a key of the configuration.</source>
        <translation>%1 n’est pas une clé de la configuration.</translation>
    </message>
    <message>
        <source>intervalSeconds is not a number.</source>
        <translation>intervalSeconds n’est pas un nombre.</translation>
    </message>
    <message>
        <source>intervalSeconds is below %1, the app&apos;s shortest refresh interval.</source>
        <translation>intervalSeconds est inférieur à %1, le plus court intervalle d’actualisation de l’application.</translation>
    </message>
    <message>
        <source>accounts is not a list of accounts.</source>
        <translation>accounts n’est pas une liste de comptes.</translation>
    </message>
    <message>
        <source>accounts lists more than %1 accounts.</source>
        <translation>accounts liste plus de %1 comptes.</translation>
    </message>
    <message>
        <source>%1 repeats an account and Worker listed before.</source>
        <translation>%1 répète un compte et un Worker déjà listés.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>%1. Couldn&apos;t refresh: %2</source>
        <translation>%1. Actualisation impossible : %2</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Add %1, %2</source>
        <translation>Ajouter %1, %2</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Show percentage in the tray</source>
        <translation>Afficher le pourcentage dans la zone de notification</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier</translation>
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
        <translation>Le plus rempli</translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Le plus rempli : %1</translation>
    </message>
</context>
<context>
    <name>Hero</name>
    <message>
        <source>Fullest</source>
        <translation>Le plus rempli</translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Le plus rempli : %1</translation>
    </message>
</context>
<context>
    <name>HistoryFormat</name>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Cloudflare gave no figure.</source>
        <translation>Cloudflare n’a donné aucune valeur.</translation>
    </message>
    <message>
        <source>the stored reading has no daily figures for %1; &apos;tallyglass-cli history --force&apos; fetches them.</source>
        <translation>la mesure enregistrée n’a pas de valeurs quotidiennes pour %1 ; « tallyglass-cli history --force » les récupère.</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>The Cloudflare API address is not a valid web address.</source>
        <translation>L’adresse de l’API Cloudflare n’est pas une adresse web valide.</translation>
    </message>
    <message>
        <source>Refusing to send the API token over plain HTTP to %1.</source>
        <translation>Refus d’envoyer le jeton d’API en HTTP non chiffré à %1.</translation>
    </message>
    <message>
        <source>Refusing to send the API token to %1, which is not an HTTPS address.</source>
        <translation>Refus d’envoyer le jeton d’API à %1, qui n’est pas une adresse HTTPS.</translation>
    </message>
    <message>
        <source>Refusing to fetch %1: not an HTTPS address.</source>
        <translation>Refus de récupérer %1 : ce n’est pas une adresse HTTPS.</translation>
    </message>
</context>
<context>
    <name>LimitsCommand</name>
    <message>
        <source>%1 neurons</source>
        <translation>%1 neurones</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 are measured as the largest size seen;
Cloudflare bills the average over the month, so their overage is an upper bound.</source>
        <translation>%1 sont mesurés à la plus grande taille observée ;
Cloudflare facture la moyenne du mois, leur dépassement est donc une borne supérieure.</translation>
    </message>
    <message>
        <source>/mo</source>
        <translation>/mois</translation>
    </message>
    <message>
        <source>Limits and prices as of %1 (Workers Paid: %2 a month)</source>
        <translation>Limites et prix au %1 (Workers Paid : %2 par mois)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Free/day</source>
        <translation>Free/jour</translation>
    </message>
    <message>
        <source>Paid/month</source>
        <translation>Paid/mois</translation>
    </message>
    <message>
        <source>Past included</source>
        <translation>Au-delà de l’inclus</translation>
    </message>
    <message>
        <source>%1: the free allowance is per month.</source>
        <translation>%1 : la franchise gratuite est mensuelle.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>From Cloudflare&apos;s pricing pages:</source>
        <translation>D’après les pages de tarifs de Cloudflare :</translation>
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
        <translation>Moins de 1 % de l’offre</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>Actualisation impossible : %1</translation>
    </message>
</context>
<context>
    <name>MetricsServer</name>
    <message>
        <source>Tallyglass exporter</source>
        <translation>Exportateur Tallyglass</translation>
    </message>
    <message>
        <source>Cloudflare Workers usage against each account&apos;s plan limits.</source>
        <translation>L’utilisation de Cloudflare Workers par rapport aux limites de l’offre de chaque compte.</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Métriques</translation>
    </message>
</context>
<context>
    <name>PaceRules</name>
    <message>
        <source>On pace for %1 by %2</source>
        <extracomment>%1 is a share of the limit (&quot;135%&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>Vers %1 d’ici le %2</translation>
    </message>
    <message>
        <source>On pace for about %1 by %2</source>
        <extracomment>%1 is a whole US-dollar amount (&quot;$14&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>Vers env. %1 d’ici le %2</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Connect your Cloudflare account</source>
        <translation>Connectez votre compte Cloudflare</translation>
    </message>
    <message>
        <source>Create a read-only token and paste it: two steps.</source>
        <translation>Créez un jeton en lecture seule et collez-le : deux étapes.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Connecter…</translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation>Actualisation…</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Ouvrir le tableau de bord Cloudflare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Quitter Tallyglass</translation>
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
        <translation>Actualisation…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>RefreshUsageIntent</name>
    <message>
        <source>Refresh Tallyglass</source>
        <translation>Actualiser Tallyglass</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>The proxy</source>
        <translation>Le proxy</translation>
    </message>
    <message>
        <source>The proxy at %1:%2</source>
        <translation>Le proxy à %1:%2</translation>
    </message>
    <message>
        <source>%1 asks for a sign-in.</source>
        <translation>%1 demande une identification.</translation>
    </message>
    <message>
        <source>%1 could not be reached.</source>
        <translation>%1 est injoignable.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 a fermé la connexion.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 a échoué.</translation>
    </message>
    <message>
        <source>The request to Cloudflare timed out.</source>
        <translation>La requête à Cloudflare a expiré.</translation>
    </message>
    <message>
        <source>The answer from Cloudflare is larger than %1.</source>
        <translation>La réponse de Cloudflare dépasse %1.</translation>
    </message>
    <message>
        <source>%1 could not reach Cloudflare.</source>
        <translation>%1 n’a pas pu joindre Cloudflare.</translation>
    </message>
    <message>
        <source>The answers from Cloudflare are larger than %1 in all.</source>
        <translation>Les réponses de Cloudflare dépassent %1 au total.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&quot;%1&quot; is not a string.</source>
        <translation>« %1 » n’est pas une chaîne.</translation>
    </message>
    <message>
        <source>&quot;CFUKeychainGroup&quot; is missing (&quot;&quot; keeps tokens in the settings file).</source>
        <translation>« CFUKeychainGroup » est absent (&quot;&quot; garde les jetons dans le fichier de réglages).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>« %1 » n’est pas une adresse http ou https.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use %1: %2</source>
        <translation>Impossible d’utiliser %1 : %2</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>fichier introuvable.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2).</source>
        <translation>JSON non valide (%1 à l’octet %2).</translation>
    </message>
    <message>
        <source>not a JSON object.</source>
        <translation>pas un objet JSON.</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Couldn&apos;t list the accounts of CLOUDFLARE_API_TOKEN: %1</source>
        <translation>Impossible de lister les comptes de CLOUDFLARE_API_TOKEN : %1</translation>
    </message>
    <message numerus="yes">
        <source>CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose one.</source>
        <translation>
            <numerusform>CLOUDFLARE_API_TOKEN voit %n compte ; définissez CLOUDFLARE_ACCOUNT_ID pour en choisir un.</numerusform>
            <numerusform>CLOUDFLARE_API_TOKEN voit %n comptes ; définissez CLOUDFLARE_ACCOUNT_ID pour en choisir un.</numerusform>
        </translation>
    </message>
    <message>
        <source>CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.</source>
        <translation>CLOUDFLARE_ACCOUNT_ID n’est pas un ID de compte de 32 caractères.</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN holds characters a token cannot have.</source>
        <translation>CLOUDFLARE_API_TOKEN contient des caractères qu’un jeton ne peut pas avoir.</translation>
    </message>
</context>
<context>
    <name>ServeCommand</name>
    <message>
        <source>serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>serve : impossible de lire l’identifiant %1 : CREDENTIALS_DIRECTORY n’est pas défini.</translation>
    </message>
    <message>
        <source>serve: --listen needs HOST:PORT, not &apos;%1&apos;.</source>
        <translation>serve : --listen attend HOST:PORT, pas « %1 ».</translation>
    </message>
    <message>
        <source>serve: cannot listen on %1: %2</source>
        <translation>serve : impossible d’écouter sur %1 : %2</translation>
    </message>
    <message>
        <source>Serving http://%1:%2/metrics</source>
        <translation>Service sur http://%1:%2/metrics</translation>
    </message>
</context>
<context>
    <name>SettingsSuite</name>
    <message>
        <source>The settings file %1 is damaged: it is not a JSON object.</source>
        <translation>Le fichier de réglages %1 est endommagé : ce n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the settings file %1: %2.</source>
        <translation>Impossible de lire le fichier de réglages %1 : %2.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Connecter Cloudflare</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Ajouter un compte</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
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
        <translation>Actualisation impossible : %1</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>tous les Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>Updated %1 UTC (%2)</source>
        <translation>Mis à jour %1 UTC (%2)</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>%1 Run &apos;tallyglass-cli tokens file&apos; to keep tokens in a file only you can read, or pass the token in CLOUDFLARE_API_TOKEN.</source>
        <translation>%1 Lancez « tallyglass-cli tokens file » pour garder les jetons dans un fichier lisible par vous seul, ou passez le jeton dans CLOUDFLARE_API_TOKEN.</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Couldn&apos;t write %1: %2.</source>
        <translation>Impossible d’écrire %1 : %2.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the token in the keyring: %1</source>
        <translation>Impossible d’enregistrer le jeton dans le trousseau : %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AccountController</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Tous les Workers</translation>
    </message>
    <message>
        <source>Workers Free (daily limits)</source>
        <translation>Workers Free (limites quotidiennes)</translation>
    </message>
    <message>
        <source>Workers Paid (monthly, billed past included)</source>
        <translation>Workers Paid (mensuel, facturé au-delà de l’inclus)</translation>
    </message>
    <message>
        <source>the 1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>the 2nd</source>
        <translation>2</translation>
    </message>
    <message>
        <source>the 3rd</source>
        <translation>3</translation>
    </message>
    <message>
        <source>the 4th</source>
        <translation>4</translation>
    </message>
    <message>
        <source>the 5th</source>
        <translation>5</translation>
    </message>
    <message>
        <source>the 6th</source>
        <translation>6</translation>
    </message>
    <message>
        <source>the 7th</source>
        <translation>7</translation>
    </message>
    <message>
        <source>the 8th</source>
        <translation>8</translation>
    </message>
    <message>
        <source>the 9th</source>
        <translation>9</translation>
    </message>
    <message>
        <source>the 10th</source>
        <translation>10</translation>
    </message>
    <message>
        <source>the 11th</source>
        <translation>11</translation>
    </message>
    <message>
        <source>the 12th</source>
        <translation>12</translation>
    </message>
    <message>
        <source>the 13th</source>
        <translation>13</translation>
    </message>
    <message>
        <source>the 14th</source>
        <translation>14</translation>
    </message>
    <message>
        <source>the 15th</source>
        <translation>15</translation>
    </message>
    <message>
        <source>the 16th</source>
        <translation>16</translation>
    </message>
    <message>
        <source>the 17th</source>
        <translation>17</translation>
    </message>
    <message>
        <source>the 18th</source>
        <translation>18</translation>
    </message>
    <message>
        <source>the 19th</source>
        <translation>19</translation>
    </message>
    <message>
        <source>the 20th</source>
        <translation>20</translation>
    </message>
    <message>
        <source>the 21st</source>
        <translation>21</translation>
    </message>
    <message>
        <source>the 22nd</source>
        <translation>22</translation>
    </message>
    <message>
        <source>the 23rd</source>
        <translation>23</translation>
    </message>
    <message>
        <source>the 24th</source>
        <translation>24</translation>
    </message>
    <message>
        <source>the 25th</source>
        <translation>25</translation>
    </message>
    <message>
        <source>the 26th</source>
        <translation>26</translation>
    </message>
    <message>
        <source>the 27th</source>
        <translation>27</translation>
    </message>
    <message>
        <source>the 28th</source>
        <translation>28</translation>
    </message>
    <message>
        <source>Free plan limits are account-wide, so All Workers matches what Cloudflare enforces. Each account keeps its own Worker and plan. Limits and prices as of %1.</source>
        <translation>Les limites de l’offre gratuite valent pour tout le compte : « Tous les Workers » correspond donc à ce que Cloudflare applique. Chaque compte garde son propre Worker et son offre. Limites et prix au %1.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AlertsController</name>
    <message>
        <source>%1 of a limit</source>
        <translation>%1 d’une limite</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Tallyglass alerts are on</source>
        <translation>Les alertes Tallyglass sont activées</translation>
    </message>
    <message>
        <source>You&apos;ll get a notification like this when a metric nears its limit or suddenly spikes.</source>
        <translation>Vous recevrez une notification comme celle-ci quand une métrique approche de sa limite ou s’emballe soudain.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AppUpdater</name>
    <message>
        <source>The update feed answered HTTP %1.</source>
        <translation>Le flux de mises à jour a répondu HTTP %1.</translation>
    </message>
    <message>
        <source>Tallyglass %1 is available</source>
        <translation>Tallyglass %1 est disponible</translation>
    </message>
    <message>
        <source>You have %1. Click to open its download page.</source>
        <translation>Vous avez la %1. Cliquez pour ouvrir sa page de téléchargement.</translation>
    </message>
    <message>
        <source>Tallyglass is up to date</source>
        <translation>Tallyglass est à jour</translation>
    </message>
    <message>
        <source>Version %1 is the newest.</source>
        <translation>La version %1 est la plus récente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Impossible de rechercher les mises à jour</translation>
    </message>
</context>
<context>
    <name>Tallyglass::ConnectController</name>
    <message>
        <source>The token can only read analytics. It&apos;s kept in your keyring and sent only to Cloudflare.</source>
        <translation>Le jeton ne peut que lire les statistiques. Il est gardé dans votre trousseau et envoyé uniquement à Cloudflare.</translation>
    </message>
    <message>
        <source>The token can only read analytics. It stays on this computer and is sent only to Cloudflare.</source>
        <translation>Le jeton ne peut que lire les statistiques. Il reste sur cet ordinateur et n’est envoyé qu’à Cloudflare.</translation>
    </message>
    <message>
        <source>You can keep the token in a settings file only you can read instead. Anyone who signs in as you, or reads your backups, can read it there.</source>
        <translation>Vous pouvez plutôt garder le jeton dans un fichier de réglages lisible par vous seul. Quiconque se connecte sous votre nom, ou lit vos sauvegardes, peut l’y lire.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::FreedesktopNotifier</name>
    <message>
        <source>Open dashboard</source>
        <translation>Ouvrir le tableau de bord</translation>
    </message>
</context>
<context>
    <name>Tallyglass::PanelRules</name>
    <message>
        <source>Today · resets in %1</source>
        <translation>Aujourd’hui · remise à zéro dans %1</translation>
    </message>
    <message>
        <source>This month so far</source>
        <translation>Ce mois-ci jusqu’ici</translation>
    </message>
    <message>
        <source>This month · about %1 bill</source>
        <translation>Ce mois-ci · facture d’environ %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassApp</name>
    <message>
        <source>Couldn&apos;t open the Cloudflare dashboard</source>
        <translation>Impossible d’ouvrir le tableau de bord Cloudflare</translation>
    </message>
    <message>
        <source>No web browser opened %1. Is one installed and set as the default?</source>
        <translation>Aucun navigateur web n’a ouvert %1. En avez-vous un installé et défini par défaut ?</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassWidget</name>
    <message>
        <source>Today&apos;s usage against your plan&apos;s limits.</source>
        <translation>L’utilisation du jour face aux limites de votre offre.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TrayIcon</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Ouvrir le tableau de bord Cloudflare</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Quitter Tallyglass</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Afficher l’utilisation</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WelcomeController</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Bienvenue dans Tallyglass</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>Your Workers usage against your plan&apos;s limits, in the tray and on your desktop. Connect Cloudflare with a read-only token: it takes about a minute.</source>
        <translation>L’utilisation de vos Workers face aux limites de votre offre, dans la zone de notification et sur votre bureau. Connectez Cloudflare avec un jeton en lecture seule : cela prend environ une minute.</translation>
    </message>
    <message>
        <source>Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or a bill catches you out.</source>
        <translation>Tallyglass s’actualise tout seul toutes les 15 minutes et vous prévient avant qu’une limite ou une facture ne vous surprenne.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Ajouter un widget</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetHost</name>
    <message>
        <source>Add Widget…</source>
        <translation>Ajouter un widget…</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Déplacer le widget</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Retirer le widget</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetRules</name>
    <message>
        <source>Click the cloud in the system tray → Connect… to add your account.</source>
        <translation>Cliquez sur le nuage dans la zone de notification → Connecter… pour ajouter votre compte.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Tallyglass, small widget</source>
        <translation>Tallyglass, petit widget</translation>
    </message>
    <message>
        <source>Tallyglass, medium widget</source>
        <translation>Tallyglass, widget moyen</translation>
    </message>
    <message>
        <source>Tallyglass, large widget</source>
        <translation>Tallyglass, grand widget</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetWindow</name>
    <message>
        <source>Tallyglass widget</source>
        <translation>Widget Tallyglass</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TokenCheck</name>
    <message>
        <source>The token holds control characters or non-ASCII text; paste the token exactly as Cloudflare shows it.</source>
        <translation>Le jeton contient des caractères de contrôle ou du texte non ASCII ; collez le jeton exactement comme Cloudflare l’affiche.</translation>
    </message>
</context>
<context>
    <name>TokenPlace</name>
    <message>
        <source>Couldn&apos;t read the token from the keyring.</source>
        <translation>Impossible de lire le jeton dans le trousseau.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) can be reached in this session.</source>
        <translation>Aucun trousseau (Secret Service) n’est joignable dans cette session.</translation>
    </message>
</context>
<context>
    <name>TokenStore</name>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>Le trousseau n’a pas répondu à temps</translation>
    </message>
</context>
<context>
    <name>TokensCommand</name>
    <message>
        <source>Tokens are kept in the keyring (Secret Service).</source>
        <translation>Les jetons sont gardés dans le trousseau (Secret Service).</translation>
    </message>
    <message>
        <source>Tokens are kept in %1, readable by you only.</source>
        <translation>Les jetons sont gardés dans %1, lisible par vous seul.</translation>
    </message>
    <message>
        <source>tokens: this installation keeps tokens in the settings file (its Info.json has an empty &quot;CFUKeychainGroup&quot;).</source>
        <translation>tokens : cette installation garde les jetons dans le fichier de réglages (son Info.json a un « CFUKeychainGroup » vide).</translation>
    </message>
    <message>
        <source>The current account has no token there yet: run tallyglass-cli connect.</source>
        <translation>Le compte actuel n’y a pas encore de jeton : lancez tallyglass-cli connect.</translation>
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
        <translation>Tallyglass : %1 à %2 de l’offre</translation>
    </message>
</context>
<context>
    <name>UsageSettings</name>
    <message>
        <source>The settings file %1 is damaged: its settings do not decode.</source>
        <translation>Le fichier de réglages %1 est endommagé : ses réglages ne se décodent pas.</translation>
    </message>
</context>
<context>
    <name>UsageWidgetView</name>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>No limits measured</source>
        <translation>Aucune limite mesurée</translation>
    </message>
    <message>
        <source>Under 1% of plan</source>
        <translation>Moins de 1 % de l’offre</translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Le plus rempli : %1</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Bienvenue dans Tallyglass</translation>
    </message>
</context>
<context>
    <name>WelcomeDoneStep</name>
    <message>
        <source>Find it in the tray</source>
        <translation>Dans la zone de notification</translation>
    </message>
    <message>
        <source>Click the cloud in the system tray to see every metric. It shows the fullest one&apos;s percentage.</source>
        <translation>Cliquez sur le nuage dans la zone de notification pour voir chaque métrique. Il affiche le pourcentage de la plus remplie.</translation>
    </message>
    <message>
        <source>Add the desktop widget</source>
        <translation>Ajouter le widget de bureau</translation>
    </message>
    <message>
        <source>Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.</source>
        <translation>Lancez Tallyglass Widgets depuis vos applications, puis ajoutez-en un depuis son menu contextuel. En petite, moyenne et grande taille.</translation>
    </message>
    <message>
        <source>Change things later</source>
        <translation>Changer plus tard</translation>
    </message>
    <message>
        <source>The panel&apos;s settings button picks a single Worker, your plan, and more.</source>
        <translation>Le bouton de réglages du panneau choisit un seul Worker, votre offre, et plus encore.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Notifications d’alerte précoce</translation>
    </message>
    <message>
        <source>When a metric nears its limit, or suddenly runs far faster than usual.</source>
        <translation>Quand une métrique approche de sa limite, ou s’emballe soudain bien plus vite que d’habitude.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Alerts need Tallyglass running.</source>
        <translation>Les alertes ont besoin que Tallyglass tourne.</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Connecter Cloudflare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Couldn&apos;t change %1: %2</source>
        <translation>Impossible de modifier %1 : %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
</context>
</TS>
