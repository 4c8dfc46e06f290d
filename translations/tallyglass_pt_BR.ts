<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutRow</name>
    <message>
        <source>Tallyglass is free and open source</source>
        <translation>Tallyglass é software livre e de código aberto</translation>
    </message>
    <message>
        <source>If it saves you a surprise bill, you can sponsor its development.</source>
        <translation>Se ele poupar você de uma conta surpresa, você pode patrocinar o desenvolvimento.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código-fonte</translation>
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
        <translation>Trocar de conta</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>Adicionar conta…</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>Conta: %1</translation>
    </message>
</context>
<context>
    <name>AccountPoller</name>
    <message>
        <source>Not refreshed since the start yet.</source>
        <translation>Ainda não atualizado desde o início.</translation>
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
        <translation>Adicionar conta…</translation>
    </message>
    <message>
        <source>Forget this account and its token</source>
        <translation>Esquecer esta conta e o token dela</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Worker</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Billing cycle starts on</source>
        <translation>O ciclo de faturamento começa no</translation>
    </message>
    <message>
        <source>As on your Cloudflare invoice</source>
        <translation>Como na sua fatura da Cloudflare</translation>
    </message>
</context>
<context>
    <name>AccountToken</name>
    <message>
        <source>%1: cannot read the token: %2</source>
        <translation>%1: não é possível ler o token: %2</translation>
    </message>
    <message>
        <source>%1: the token is not in a plain file.</source>
        <translation>%1: o token não está em um arquivo comum.</translation>
    </message>
    <message>
        <source>%1: the token file may be read by others; make it its user&apos;s alone (chmod 600).</source>
        <translation>%1: outros podem ler o arquivo do token; deixe-o só para o usuário dele (chmod 600).</translation>
    </message>
    <message>
        <source>%1: the file does not hold a token.</source>
        <translation>%1: o arquivo não contém um token.</translation>
    </message>
    <message>
        <source>The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>Não é possível ler a credencial %1: CREDENTIALS_DIRECTORY não está definida.</translation>
    </message>
    <message>
        <source>No token is stored for the account %1; connect it with tallyglass-cli connect.</source>
        <translation>Nenhum token está salvo para a conta %1; conecte-a com tallyglass-cli connect.</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID da conta</translation>
    </message>
    <message>
        <source>A Worker without recent traffic</source>
        <translation>Um Worker sem tráfego recente</translation>
    </message>
    <message>
        <source>Other Worker name</source>
        <translation>Outro nome de Worker</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Abrir o painel da Cloudflare</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
</context>
<context>
    <name>AlertNotes</name>
    <message>
        <source>this month&apos;s included amount</source>
        <translation>o volume incluído neste mês</translation>
    </message>
    <message>
        <source>this month&apos;s free allowance</source>
        <translation>o limite gratuito deste mês</translation>
    </message>
    <message>
        <source>today&apos;s limit</source>
        <translation>o limite de hoje</translation>
    </message>
    <message>
        <source>%1 passed %2</source>
        <translation>%1 ultrapassou %2</translation>
    </message>
    <message>
        <source>%1 reached %2</source>
        <translation>%1 atingiu %2</translation>
    </message>
    <message>
        <source>%1 at %2 of %3</source>
        <translation>%1 em %2 d%3</translation>
    </message>
    <message>
        <source> Cloudflare bills %1 past it.</source>
        <translation> A Cloudflare cobra %1 acima disso.</translation>
    </message>
    <message>
        <source> Past it, Cloudflare bills %1.</source>
        <translation> Acima disso, a Cloudflare cobra %1.</translation>
    </message>
    <message>
        <source> Cloudflare refuses more until the 00:00 UTC reset, in %1.</source>
        <translation> A Cloudflare recusa mais até a reinicialização às 00:00 UTC, em %1.</translation>
    </message>
    <message>
        <source> The limit resets at 00:00 UTC, in %1.</source>
        <translation> O limite é reiniciado às 00:00 UTC, em %1.</translation>
    </message>
    <message>
        <source>the included %1</source>
        <translation>o volume incluído de %1</translation>
    </message>
    <message>
        <source> At this pace you&apos;ll reach %1 in %2.</source>
        <translation> Neste ritmo, você vai atingir %1 em %2.</translation>
    </message>
    <message>
        <source> At this pace that&apos;s about %1 an hour.</source>
        <translation> Neste ritmo, isso dá cerca de %1 por hora.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 de %2.</translation>
    </message>
    <message>
        <source>Estimated charges passed %1</source>
        <translation>As cobranças estimadas passaram de %1</translation>
    </message>
    <message>
        <source>About %1 past your plan&apos;s included usage this month, by Tallyglass&apos;s estimate.</source>
        <translation>Cerca de %1 acima do uso incluído no seu plano neste mês, pela estimativa do Tallyglass.</translation>
    </message>
    <message>
        <source>Charges on pace to pass %1</source>
        <translation>Cobranças a caminho de passar de %1</translation>
    </message>
    <message>
        <source>At this pace, charges pass your %1 budget around %2.</source>
        <translation>Neste ritmo, as cobranças passam do seu orçamento de %1 por volta de %2.</translation>
    </message>
    <message>
        <source>%1 per thousand</source>
        <translation>%1 por mil</translation>
    </message>
    <message>
        <source>%1 per million</source>
        <translation>%1 por milhão</translation>
    </message>
    <message>
        <source>About %1 an hour, %2× its rate over the last day.</source>
        <translation>Cerca de %1 por hora, %2× o ritmo do último dia.</translation>
    </message>
    <message>
        <source>About %1 an hour, up from none over the last day.</source>
        <translation>Cerca de %1 por hora, contra nada no último dia.</translation>
    </message>
    <message>
        <source>Unusual spike in %1</source>
        <translation>Pico incomum em %1</translation>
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
        <translation>Verificado a cada 15 minutos enquanto o Tallyglass está em execução, então deixe “Abrir ao iniciar a sessão” ligado. Clique em uma notificação para abrir o painel da Cloudflare.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Notificações de alerta antecipado</translation>
    </message>
    <message>
        <source>Warn at</source>
        <translation>Avisar em</translation>
    </message>
    <message>
        <source>Warn when estimated charges pass</source>
        <translation>Avisar quando as cobranças estimadas passarem de</translation>
    </message>
    <message>
        <source>Unusual spikes</source>
        <translation>Picos incomuns</translation>
    </message>
    <message>
        <source>A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.</source>
        <translation>Uma métrica a 10× o ritmo habitual por meia hora, como um loop de alarmes descontrolado de um Durable Object.</translation>
    </message>
    <message>
        <source>No notification service answers, so Tallyglass can&apos;t show notifications.</source>
        <translation>Nenhum serviço de notificações responde, então o Tallyglass não pode mostrar notificações.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Enviar notificação de teste</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Cloudflare&apos;s answer was not valid JSON.</source>
        <translation>A resposta da Cloudflare não era um JSON válido.</translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1 with %2 instead of JSON.</source>
        <translation>A Cloudflare respondeu HTTP %1 com %2 em vez de JSON.</translation>
    </message>
    <message>
        <source>GraphQL error</source>
        <translation>Erro de GraphQL</translation>
    </message>
    <message>
        <source>Unexpected response for %1</source>
        <translation>Resposta inesperada para %1</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer held no account list.</source>
        <translation>A resposta da Cloudflare não tinha lista de contas.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer listed no account with a valid ID.</source>
        <translation>A resposta da Cloudflare não listou nenhuma conta com ID válido.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was not in a known shape.</source>
        <translation>A resposta de faturamento da Cloudflare não tinha um formato conhecido.</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was an error.</source>
        <translation>A resposta de faturamento da Cloudflare foi um erro.</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Worker requests</source>
        <translation>Solicitações de Worker</translation>
    </message>
    <message>
        <source>Worker CPU ms</source>
        <translation>CPU de Worker ms</translation>
    </message>
    <message>
        <source>Worker errors</source>
        <translation>Erros de Worker</translation>
    </message>
    <message>
        <source>DO requests</source>
        <translation>Solicitações de DO</translation>
    </message>
    <message>
        <source>DO duration GB-s</source>
        <translation>Duração de DO GB-s</translation>
    </message>
    <message>
        <source>DO rows read</source>
        <translation>Linhas lidas de DO</translation>
    </message>
    <message>
        <source>DO rows written</source>
        <translation>Linhas gravadas de DO</translation>
    </message>
    <message>
        <source>DO storage</source>
        <translation>Armazenamento de DO</translation>
    </message>
    <message>
        <source>KV reads</source>
        <translation>Leituras de KV</translation>
    </message>
    <message>
        <source>KV writes</source>
        <translation>Gravações de KV</translation>
    </message>
    <message>
        <source>KV deletes</source>
        <translation>Exclusões de KV</translation>
    </message>
    <message>
        <source>KV lists</source>
        <translation>Listagens de KV</translation>
    </message>
    <message>
        <source>KV storage</source>
        <translation>Armazenamento de KV</translation>
    </message>
    <message>
        <source>D1 rows read</source>
        <translation>Linhas lidas de D1</translation>
    </message>
    <message>
        <source>D1 rows written</source>
        <translation>Linhas gravadas de D1</translation>
    </message>
    <message>
        <source>D1 storage</source>
        <translation>Armazenamento de D1</translation>
    </message>
    <message>
        <source>Workers AI neurons</source>
        <translation>Neurônios de Workers AI</translation>
    </message>
    <message>
        <source>R2 storage</source>
        <translation>Armazenamento de R2</translation>
    </message>
    <message>
        <source>R2 Class A ops</source>
        <translation>Operações R2 classe A</translation>
    </message>
    <message>
        <source>R2 Class B ops</source>
        <translation>Operações R2 classe B</translation>
    </message>
    <message>
        <source>Queues operations</source>
        <translation>Operações de Queues</translation>
    </message>
    <message>
        <source>Vector dims queried</source>
        <translation>Dim. vetoriais consultadas</translation>
    </message>
    <message>
        <source>Vector dims stored</source>
        <translation>Dim. vetoriais armazenadas</translation>
    </message>
    <message>
        <source>Workflows steps</source>
        <translation>Etapas de Workflows</translation>
    </message>
    <message>
        <source>Workflows storage</source>
        <translation>Armazenamento de Workflows</translation>
    </message>
    <message>
        <source>Browser Run hours</source>
        <translation>Horas de Browser Run</translation>
    </message>
    <message>
        <source>Containers egress</source>
        <translation>Saída de Containers</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>The request to Cloudflare was cancelled.</source>
        <translation>A solicitação à Cloudflare foi cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>Cloudflare&apos;s rate limit was reached; trying again in %n min.</source>
        <translation>
            <numerusform>O limite de solicitações da Cloudflare foi atingido; nova tentativa em %n min.</numerusform>
            <numerusform>O limite de solicitações da Cloudflare foi atingido; nova tentativa em %n min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1.</source>
        <translation>A Cloudflare respondeu HTTP %1.</translation>
    </message>
    <message>
        <source>Connect your Cloudflare account in Tallyglass.</source>
        <translation>Conecte sua conta da Cloudflare no Tallyglass.</translation>
    </message>
    <message>
        <source>The account ID should be 32 hex characters.</source>
        <translation>O ID da conta deve ter 32 caracteres hexadecimais.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ajuda</translation>
    </message>
    <message>
        <source>always ask Cloudflare</source>
        <translation>sempre consultar a Cloudflare</translation>
    </message>
    <message>
        <source>show a stored reading younger than this (default 840)</source>
        <translation>mostrar uma leitura salva mais recente que isto (padrão 840)</translation>
    </message>
    <message>
        <source>judge against this plan, for this run only</source>
        <translation>avaliar com este plano, só nesta execução</translation>
    </message>
    <message>
        <source>measure this Worker, for this run only</source>
        <translation>medir este Worker, só nesta execução</translation>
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
        <translation>CLOUDFLARE_API_TOKEN e CLOUDFLARE_ACCOUNT_ID no ambiente, quando definidas, são usadas
nesta execução no lugar da conta conectada; elas nunca são salvas.

Status de saída:
  0   tudo certo
  1   a atualização falhou (rede, resposta da Cloudflare, chaveiro, configuração)
  2   não conectado
  64  uso incorreto
</translation>
    </message>
    <message>
        <source>the refresh result as one JSON document</source>
        <translation>o resultado da atualização como um documento JSON</translation>
    </message>
    <message>
        <source>one line of JSON for a status bar&apos;s custom module</source>
        <translation>uma linha de JSON para o módulo personalizado de uma barra de status</translation>
    </message>
    <message>
        <source>Prometheus text format, for node_exporter&apos;s textfile collector</source>
        <translation>formato de texto do Prometheus, para o textfile collector do node_exporter</translation>
    </message>
    <message>
        <source>show usage (--json, --waybar, --prometheus; --force to refetch)</source>
        <translation>mostrar o uso (--json, --waybar, --prometheus; --force para buscar de novo)</translation>
    </message>
    <message>
        <source>Shows today&apos;s and this month&apos;s usage of the current account against its plan,
and where the bill or the fullest metric is headed by the billing cycle&apos;s end.
A stored reading younger than --min-age seconds (default 840) is shown without asking
Cloudflare; --force always asks.
</source>
        <translation>Mostra o uso de hoje e deste mês da conta atual em relação ao plano,
e para onde vão a fatura ou a métrica mais cheia até o fim do ciclo de faturamento.
Uma leitura salva mais recente que --min-age segundos (padrão 840) é mostrada sem
consultar a Cloudflare; --force sempre consulta.
</translation>
    </message>
    <message>
        <source>the days as one JSON document</source>
        <translation>os dias como um documento JSON</translation>
    </message>
    <message>
        <source>one metric&apos;s figure for each day</source>
        <translation>o valor de uma métrica para cada dia</translation>
    </message>
    <message>
        <source>Shows one metric&apos;s figure for each UTC day, from the billing cycle&apos;s start (or the
first day the stored readings hold) to today, and a sparkline of them. On the free
plan each day&apos;s share of the daily limit is shown too. ROW is one of the ids below;
without it, the metric closest to its limit. The reading is taken as status takes it.
</source>
        <translation>Mostra o valor de uma métrica para cada dia UTC, do início do ciclo de faturamento (ou do
primeiro dia das leituras salvas) até hoje, e um minigráfico deles. No plano gratuito,
a parte do limite diário de cada dia também é mostrada. ROW é um dos IDs abaixo;
sem ele, a métrica mais perto do limite. A leitura é feita como em status.
</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>set the plan and the billing cycle&apos;s start</source>
        <translation>definir o plano e o início do ciclo de faturamento</translation>
    </message>
    <message>
        <source>the day of the month the billing cycle starts on, 1 to 28</source>
        <translation>o dia do mês em que o ciclo de faturamento começa, de 1 a 28</translation>
    </message>
    <message>
        <source>Sets the Workers plan usage is judged against, the day of the month the account&apos;s
billing cycle starts on (the day its Workers Paid subscription began; default 1),
or both. The month&apos;s readings and the pace run over that cycle. Without free or
paid the plan stays as it is.
</source>
        <translation>Define o plano de Workers com que o uso é avaliado, o dia do mês em que o ciclo de
faturamento da conta começa (o dia em que a assinatura do Workers Paid começou; padrão 1),
ou ambos. As leituras do mês e o ritmo cobrem esse ciclo. Sem free ou paid
o plano fica como está.
</translation>
    </message>
    <message>
        <source>connect an account with an API token read from standard input</source>
        <translation>conectar uma conta com um token de API lido da entrada padrão</translation>
    </message>
    <message>
        <source>the Account ID, or a dashboard URL that contains it</source>
        <translation>o ID da conta, ou uma URL do painel que o contenha</translation>
    </message>
    <message>
        <source>list, switch or remove remembered accounts</source>
        <translation>listar, trocar ou remover contas memorizadas</translation>
    </message>
    <message>
        <source>Lists the remembered accounts (the current one marked with *), makes another one current,
or forgets one and its token.
</source>
        <translation>Lista as contas memorizadas (a atual marcada com *), torna outra a atual,
ou esquece uma e o token dela.
</translation>
    </message>
    <message>
        <source>measure one Worker, or --all</source>
        <translation>medir um só Worker, ou --all</translation>
    </message>
    <message>
        <source>measure all Workers again</source>
        <translation>medir todos os Workers de novo</translation>
    </message>
    <message>
        <source>Measures the Worker metrics for one Worker only, or for all Workers again.
</source>
        <translation>Mede as métricas de Worker de um só Worker, ou de todos os Workers de novo.
</translation>
    </message>
    <message>
        <source>list the Workers of the last seven days</source>
        <translation>listar os Workers dos últimos sete dias</translation>
    </message>
    <message>
        <source>Lists the current account&apos;s Workers of the last seven days, busiest first.
CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.
</source>
        <translation>Lista os Workers da conta atual nos últimos sete dias, os mais movimentados primeiro.
CLOUDFLARE_API_TOKEN e CLOUDFLARE_ACCOUNT_ID funcionam como em status.
</translation>
    </message>
    <message>
        <source>show the limits and prices</source>
        <translation>mostrar os limites e preços</translation>
    </message>
    <message>
        <source>Shows the limits and prices usage is judged by.
</source>
        <translation>Mostra os limites e preços com que o uso é avaliado.
</translation>
    </message>
    <message>
        <source>keep API tokens in the keyring or in a file only you can read</source>
        <translation>guardar os tokens de API no chaveiro ou em um arquivo que só você pode ler</translation>
    </message>
    <message>
        <source>Says where API tokens are kept, or chooses: the desktop&apos;s keyring (Secret Service, the
default), or a file in the settings folder that only you can read, for machines
without a keyring. No token moves; connect again after a change.
</source>
        <translation>Diz onde os tokens de API ficam guardados, ou escolhe: o chaveiro da área de trabalho (Secret
Service, o padrão), ou um arquivo na pasta de configurações que só você pode ler, para máquinas
sem chaveiro. Nenhum token é movido; conecte de novo após uma mudança.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;. See &apos;tallyglass-cli %1 --help&apos;.</source>
        <translation>%1: argumento inesperado “%2”. Veja “tallyglass-cli %1 --help”.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 precisa de um valor.</translation>
    </message>
    <message>
        <source>--min-age needs a number of seconds.</source>
        <translation>--min-age precisa de um número de segundos.</translation>
    </message>
    <message>
        <source>%1: give --force or --min-age once.</source>
        <translation>%1: informe --force ou --min-age uma vez só.</translation>
    </message>
    <message>
        <source>%1: --min-age needs a number of seconds, 0 or more, not &apos;%2&apos;.</source>
        <translation>%1: --min-age precisa de um número de segundos, 0 ou mais, não “%2”.</translation>
    </message>
    <message>
        <source>%1: --%2 needs a value.</source>
        <translation>%1: --%2 precisa de um valor.</translation>
    </message>
    <message>
        <source>%1: unknown plan &apos;%2&apos;; use free or paid.</source>
        <translation>%1: plano desconhecido “%2”; use free ou paid.</translation>
    </message>
    <message>
        <source>status: choose one of --json, --waybar and --prometheus.</source>
        <translation>status: escolha um entre --json, --waybar e --prometheus.</translation>
    </message>
    <message>
        <source>history: give --json once.</source>
        <translation>history: informe --json uma vez só.</translation>
    </message>
    <message>
        <source>history: unknown row &apos;%1&apos;; use one of %2.</source>
        <translation>history: linha desconhecida “%1”; use uma de %2.</translation>
    </message>
    <message>
        <source>--account-id needs the Account ID.</source>
        <translation>--account-id precisa do ID da conta.</translation>
    </message>
    <message>
        <source>connect: the only option is --account-id; the token is read from standard input.</source>
        <translation>connect: a única opção é --account-id; o token é lido da entrada padrão.</translation>
    </message>
    <message>
        <source>accounts %1: which account? Give its ID.</source>
        <translation>accounts %1: qual conta? Informe o ID dela.</translation>
    </message>
    <message>
        <source>--cycle-day needs a day of the month from %1 to %2.</source>
        <translation>--cycle-day precisa de um dia do mês de %1 a %2.</translation>
    </message>
    <message>
        <source>plan: give one plan, free or paid, or --cycle-day DAY, or both.</source>
        <translation>plan: informe um plano, free ou paid, ou --cycle-day DIA, ou ambos.</translation>
    </message>
    <message>
        <source>plan: give --cycle-day once.</source>
        <translation>plan: informe --cycle-day uma vez só.</translation>
    </message>
    <message>
        <source>plan: unknown plan &apos;%1&apos;; use free or paid.</source>
        <translation>plan: plano desconhecido “%1”; use free ou paid.</translation>
    </message>
    <message>
        <source>plan: --cycle-day needs a day of the month from %1 to %2, not &apos;%3&apos;.</source>
        <translation>plan: --cycle-day precisa de um dia do mês de %1 a %2, não “%3”.</translation>
    </message>
    <message>
        <source>worker: give one Worker name, or --all.</source>
        <translation>worker: informe um nome de Worker, ou --all.</translation>
    </message>
    <message>
        <source>tokens: choose keyring or file.</source>
        <translation>tokens: escolha keyring ou file.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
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
        <translation>Uso: tallyglass-cli COMANDO [OPÇÕES]

O uso de Cloudflare Workers em relação aos limites do seu plano, hoje e neste mês.

Comandos:
%1
Execute “tallyglass-cli COMANDO --help” para ver as opções de um comando.
As configurações ficam em $XDG_CONFIG_HOME/tallyglass; TALLYGLASS_RESOURCE_DIR indica outra
pasta com Info.json e Limits.json.
</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Run &apos;tallyglass-cli --help&apos; for the list.</source>
        <translation>Comando desconhecido “%1”. Execute “tallyglass-cli --help” para ver a lista.</translation>
    </message>
    <message>
        <source>Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the
accounts it can see and remembers them. A token that cannot list its accounts needs
--account-id with the Account ID, or any dashboard URL that contains it. Billing, read
is optional: with it, the paid plan&apos;s status shows what Cloudflare has billed too.
</source>
        <translation>Lê um token de API da Cloudflare (Account Analytics, leitura) da entrada padrão, encontra as
contas que ele vê e as memoriza. Um token que não consegue listar suas contas precisa de
--account-id com o ID da conta, ou qualquer URL do painel que o contenha. Billing, leitura
é opcional: com ele, o status do plano pago mostra também o que a Cloudflare já cobrou.
</translation>
    </message>
    <message>
        <source>serve many accounts&apos; usage to Prometheus</source>
        <translation>servir o uso de muitas contas ao Prometheus</translation>
    </message>
    <message>
        <source>the accounts to measure (JSON)</source>
        <translation>as contas a medir (JSON)</translation>
    </message>
    <message>
        <source>where to listen (default 127.0.0.1:10150)</source>
        <translation>onde escutar (padrão 127.0.0.1:10150)</translation>
    </message>
    <message>
        <source>Serves the usage of the configuration&apos;s accounts at /metrics for Prometheus,
refreshing each in the background at the configured interval. A scrape never
queries Cloudflare. See the README&apos;s section for teams for the file&apos;s keys.
</source>
        <translation>Serve o uso das contas da configuração em /metrics para o Prometheus,
atualizando cada uma em segundo plano no intervalo configurado. Um scrape nunca
consulta a Cloudflare. As chaves do arquivo estão na seção para equipes do README.
</translation>
    </message>
    <message>
        <source>serve: give the configuration with --config FILE.</source>
        <translation>serve: informe a configuração com --config FILE.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Not connected. Run tallyglass-cli connect.</source>
        <translation>Não conectado. Execute tallyglass-cli connect.</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>todos os Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>cycle from day %1</source>
        <translation>ciclo a partir do dia %1</translation>
    </message>
    <message>
        <source>accounts %1: no remembered account has the ID &apos;%2&apos;. Run tallyglass-cli accounts for the list.</source>
        <translation>accounts %1: nenhuma conta memorizada tem o ID “%2”. Execute tallyglass-cli accounts para ver a lista.</translation>
    </message>
    <message>
        <source>history: the stored reading has no such row; &apos;tallyglass-cli history --force&apos; fetches every row.</source>
        <translation>history: a leitura salva não tem essa linha; “tallyglass-cli history --force” busca todas as linhas.</translation>
    </message>
    <message>
        <source>connect: no token on standard input.</source>
        <translation>connect: nenhum token na entrada padrão.</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Pass --account-id with your Account ID, or any dashboard URL that contains it.</source>
        <translation>Este token não consegue listar suas contas (é um token de usuário). Passe --account-id com o ID da sua conta, ou qualquer URL do painel que o contenha.</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>O arquivo de configurações danificado foi guardado como %1.</translation>
    </message>
    <message>
        <source>Connected:</source>
        <translation>Conectada:</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plano: %1</translation>
    </message>
    <message>
        <source>Billing cycle: from day %1 of each month (the next one starts %2)</source>
        <translation>Ciclo de faturamento: a partir do dia %1 de cada mês (o próximo começa em %2)</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Todos os Workers</translation>
    </message>
    <message>
        <source>Worker: %1</source>
        <translation>Worker: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t list the Workers: %1</source>
        <translation>Não foi possível listar os Workers: %1</translation>
    </message>
    <message>
        <source>No Worker had requests in the last seven days.</source>
        <translation>Nenhum Worker teve solicitações nos últimos sete dias.</translation>
    </message>
    <message>
        <source>Paste your Cloudflare API token: </source>
        <translation>Cole seu token de API da Cloudflare: </translation>
    </message>
</context>
<context>
    <name>ConnectFlow</name>
    <message>
        <source>Couldn&apos;t connect: %1</source>
        <translation>Não foi possível conectar: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t contain a 32-character account ID.</source>
        <translation>Isso não contém um ID de conta de 32 caracteres.</translation>
    </message>
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation>Criar um token somente leitura</translation>
    </message>
    <message>
        <source>Create Token…</source>
        <translation>Criar token…</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>Cole aqui</translation>
    </message>
    <message>
        <source>The account and your Workers are found from the token.</source>
        <translation>A conta e seus Workers são encontrados a partir do token.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Or paste the token into this field</source>
        <translation>Ou cole o token neste campo</translation>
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
        <translation>Este token não consegue listar suas contas (é um token de usuário). Cole o ID da sua conta, ou qualquer URL do painel que o contenha.</translation>
    </message>
    <message>
        <source>32 hex characters</source>
        <translation>32 caracteres hexadecimais</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID da conta</translation>
    </message>
    <message>
        <source>Find it</source>
        <translation>Onde encontrar</translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.</source>
        <translation>Abre a Cloudflare com Account Analytics · Read selecionado. Se quiser, adicione Billing · Read para ver o que a Cloudflare cobrou ao lado da estimativa. Escolha sua conta, clique em Continue to summary → Create Token e depois em Copy.</translation>
    </message>
    <message>
        <source>Keep It in a File</source>
        <translation>Guardar em um arquivo</translation>
    </message>
</context>
<context>
    <name>DisplayRules</name>
    <message>
        <source>Part of this figure could not be read: %1</source>
        <translation>Parte deste valor não pôde ser lida: %1</translation>
    </message>
    <message>
        <source>Within plan</source>
        <translation>Dentro do plano</translation>
    </message>
    <message>
        <source>Estimated bill this month: about %1, including the %2 Workers Paid subscription.</source>
        <translation>Fatura estimada neste mês: cerca de %1, incluindo a assinatura do Workers Paid de %2.</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 acima</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>Limite atingido</translation>
    </message>
    <message>
        <source>Cloudflare billed %1</source>
        <translation>A Cloudflare cobrou %1</translation>
    </message>
    <message>
        <source>Cloudflare billed %1 for %2 – %3</source>
        <translation>A Cloudflare cobrou %1 de %2 a %3</translation>
    </message>
    <message>
        <source>Cloudflare billed %1; this estimate is 0.</source>
        <translation>A Cloudflare cobrou %1; esta estimativa é 0.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 above this estimate.</source>
        <translation>A Cloudflare cobrou %1, %2 acima desta estimativa.</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 below this estimate.</source>
        <translation>A Cloudflare cobrou %1, %2 abaixo desta estimativa.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not read, limit %2</source>
        <translation>%1: não lido, limite %2</translation>
    </message>
    <message>
        <source>under 1%</source>
        <translation>menos de 1%</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s included amount, %3 of %4</source>
        <translation>%1: %2 do volume incluído neste mês, %3 de %4</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s limit, %3 of %4</source>
        <translation>%1: %2 do limite deste mês, %3 de %4</translation>
    </message>
    <message>
        <source>%1: %2 of today&apos;s limit, %3 of %4</source>
        <translation>%1: %2 do limite de hoje, %3 de %4</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Updated now</source>
        <translation>Atualizado agora</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n min. ago</source>
        <translation>
            <numerusform>Atualizado há %n min</numerusform>
            <numerusform>Atualizado há %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n hr. ago</source>
        <translation>
            <numerusform>Atualizado há %n h</numerusform>
            <numerusform>Atualizado há %n h</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation>Atualizado ontem</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n days ago</source>
        <translation>
            <numerusform>Atualizado há %n dia</numerusform>
            <numerusform>Atualizado há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>há %n min</numerusform>
            <numerusform>há %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <translation>
            <numerusform>há %n h</numerusform>
            <numerusform>há %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <translation>
            <numerusform>há %n d</numerusform>
            <numerusform>há %n d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExporterConfig</name>
    <message>
        <source>%1 is not an object.</source>
        <translation>%1 não é um objeto.</translation>
    </message>
    <message>
        <source>%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring instead.</source>
        <translation>%1 contém um token; informe tokenFile, tokenCredential ou tokenKeyring no lugar dele.</translation>
    </message>
    <message>
        <source>%1 is not a key of an account.</source>
        <translation>%1 não é uma chave de conta.</translation>
    </message>
    <message>
        <source>%1 is missing: give the account ID.</source>
        <translation>%1 está faltando: informe o ID da conta.</translation>
    </message>
    <message>
        <source>%1 is not a 32-character account ID.</source>
        <translation>%1 não é um ID de conta de 32 caracteres.</translation>
    </message>
    <message>
        <source>%1 is not a string.</source>
        <translation>%1 não é uma string.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vazio.</translation>
    </message>
    <message>
        <source>%1 is not free or paid.</source>
        <translation>%1 não é free nem paid.</translation>
    </message>
    <message>
        <source>%1 is not a day of the month from 1 to 28.</source>
        <translation>%1 não é um dia do mês de 1 a 28.</translation>
    </message>
    <message>
        <source>%1 is not an amount of US dollars.</source>
        <translation>%1 não é um valor em dólares americanos.</translation>
    </message>
    <message>
        <source>%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.</source>
        <translation>%1 precisa de exatamente uma chave entre tokenFile, tokenCredential e tokenKeyring.</translation>
    </message>
    <message>
        <source>%1 is not a file&apos;s path.</source>
        <translation>%1 não é um caminho de arquivo.</translation>
    </message>
    <message>
        <source>%1 is not a credential&apos;s name.</source>
        <translation>%1 não é um nome de credencial.</translation>
    </message>
    <message>
        <source>%1 can only be true.</source>
        <translation>%1 só pode ser true.</translation>
    </message>
    <message>
        <source>%1: cannot read the configuration: %2</source>
        <translation>%1: não é possível ler a configuração: %2</translation>
    </message>
    <message>
        <source>%1: the configuration is larger than 1 MiB.</source>
        <translation>%1: a configuração é maior que 1 MiB.</translation>
    </message>
    <message>
        <source>not JSON: %1.</source>
        <translation>não é JSON: %1.</translation>
    </message>
    <message>
        <source>the configuration is not a JSON object.</source>
        <translation>a configuração não é um objeto JSON.</translation>
    </message>
    <message>
        <source>%1 is not a key of the configuration.</source>
        <translation>%1 não é uma chave da configuração.</translation>
    </message>
    <message>
        <source>intervalSeconds is not a number.</source>
        <translation>intervalSeconds não é um número.</translation>
    </message>
    <message>
        <source>intervalSeconds is below %1, the app&apos;s shortest refresh interval.</source>
        <translation>intervalSeconds é menor que %1, o menor intervalo de atualização do aplicativo.</translation>
    </message>
    <message>
        <source>accounts is not a list of accounts.</source>
        <translation>accounts não é uma lista de contas.</translation>
    </message>
    <message>
        <source>accounts lists more than %1 accounts.</source>
        <translation>accounts lista mais de %1 contas.</translation>
    </message>
    <message>
        <source>%1 repeats an account and Worker listed before.</source>
        <translation>%1 repete uma conta e um Worker já listados antes.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>%1. Couldn&apos;t refresh: %2</source>
        <translation>%1. Não foi possível atualizar: %2</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Add %1, %2</source>
        <translation>Adicionar %1, %2</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Show percentage in the tray</source>
        <translation>Mostrar a porcentagem na bandeja</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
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
        <translation>Mais cheio</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Mais cheio: %1</translation>
    </message>
</context>
<context>
    <name>Hero</name>
    <message>
        <source>Fullest</source>
        <translation>Mais cheio</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Mais cheio: %1</translation>
    </message>
</context>
<context>
    <name>HistoryFormat</name>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 não pôde ser lido: %2</translation>
    </message>
    <message>
        <source>Cloudflare gave no figure.</source>
        <translation>A Cloudflare não deu nenhum valor.</translation>
    </message>
    <message>
        <source>the stored reading has no daily figures for %1; &apos;tallyglass-cli history --force&apos; fetches them.</source>
        <translation>a leitura salva não tem valores diários de %1; “tallyglass-cli history --force” busca esses valores.</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>The Cloudflare API address is not a valid web address.</source>
        <translation>O endereço da API da Cloudflare não é um endereço web válido.</translation>
    </message>
    <message>
        <source>Refusing to send the API token over plain HTTP to %1.</source>
        <translation>Recusando enviar o token de API por HTTP sem criptografia para %1.</translation>
    </message>
    <message>
        <source>Refusing to send the API token to %1, which is not an HTTPS address.</source>
        <translation>Recusando enviar o token de API para %1, que não é um endereço HTTPS.</translation>
    </message>
    <message>
        <source>Refusing to fetch %1: not an HTTPS address.</source>
        <translation>Recusando buscar %1: não é um endereço HTTPS.</translation>
    </message>
</context>
<context>
    <name>LimitsCommand</name>
    <message>
        <source>%1 neurons</source>
        <translation>%1 neurônios</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 are measured as the largest size seen;
Cloudflare bills the average over the month, so their overage is an upper bound.</source>
        <translation>%1 são medidos pelo maior tamanho visto;
a Cloudflare cobra a média do mês, então o excedente deles é um limite superior.</translation>
    </message>
    <message>
        <source>/mo</source>
        <translation>/mês</translation>
    </message>
    <message>
        <source>Limits and prices as of %1 (Workers Paid: %2 a month)</source>
        <translation>Limites e preços em %1 (Workers Paid: %2 por mês)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Free/day</source>
        <translation>Free/dia</translation>
    </message>
    <message>
        <source>Paid/month</source>
        <translation>Paid/mês</translation>
    </message>
    <message>
        <source>Past included</source>
        <translation>Acima do incluído</translation>
    </message>
    <message>
        <source>%1: the free allowance is per month.</source>
        <translation>%1: o limite gratuito é mensal.</translation>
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
        <translation>Das páginas de preços da Cloudflare:</translation>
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
        <translation>Menos de 1% do plano</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>Não foi possível atualizar: %1</translation>
    </message>
</context>
<context>
    <name>MetricsServer</name>
    <message>
        <source>Tallyglass exporter</source>
        <translation>Exportador do Tallyglass</translation>
    </message>
    <message>
        <source>Cloudflare Workers usage against each account&apos;s plan limits.</source>
        <translation>Uso do Cloudflare Workers em relação aos limites do plano de cada conta.</translation>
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
        <translation>Rumo a %1 até %2</translation>
    </message>
    <message>
        <source>On pace for about %1 by %2</source>
        <extracomment>%1 is a whole US-dollar amount (&quot;$14&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>Rumo a aprox. %1 até %2</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Connect your Cloudflare account</source>
        <translation>Conecte sua conta da Cloudflare</translation>
    </message>
    <message>
        <source>Create a read-only token and paste it: two steps.</source>
        <translation>Crie um token somente leitura e cole-o: dois passos.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Conectar…</translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation>Atualizando…</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Abrir o painel da Cloudflare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Sair do Tallyglass</translation>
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
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>RefreshUsageIntent</name>
    <message>
        <source>Refresh Tallyglass</source>
        <translation>Atualizar o Tallyglass</translation>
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
        <translation>O proxy</translation>
    </message>
    <message>
        <source>The proxy at %1:%2</source>
        <translation>O proxy em %1:%2</translation>
    </message>
    <message>
        <source>%1 asks for a sign-in.</source>
        <translation>%1 pede um login.</translation>
    </message>
    <message>
        <source>%1 could not be reached.</source>
        <translation>Não foi possível alcançar %1.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 fechou a conexão.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 falhou.</translation>
    </message>
    <message>
        <source>The request to Cloudflare timed out.</source>
        <translation>A solicitação à Cloudflare expirou.</translation>
    </message>
    <message>
        <source>The answer from Cloudflare is larger than %1.</source>
        <translation>A resposta da Cloudflare é maior que %1.</translation>
    </message>
    <message>
        <source>%1 could not reach Cloudflare.</source>
        <translation>%1 não conseguiu alcançar a Cloudflare.</translation>
    </message>
    <message>
        <source>The answers from Cloudflare are larger than %1 in all.</source>
        <translation>As respostas da Cloudflare somam mais que %1.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&quot;%1&quot; is not a string.</source>
        <translation>“%1” não é uma string.</translation>
    </message>
    <message>
        <source>&quot;CFUKeychainGroup&quot; is missing (&quot;&quot; keeps tokens in the settings file).</source>
        <translation>“CFUKeychainGroup” está faltando (&quot;&quot; guarda os tokens no arquivo de configurações).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>“%1” não é um endereço http ou https.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use %1: %2</source>
        <translation>Não foi possível usar %1: %2</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>arquivo inexistente.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2).</source>
        <translation>JSON inválido (%1 no byte %2).</translation>
    </message>
    <message>
        <source>not a JSON object.</source>
        <translation>não é um objeto JSON.</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Couldn&apos;t list the accounts of CLOUDFLARE_API_TOKEN: %1</source>
        <translation>Não foi possível listar as contas de CLOUDFLARE_API_TOKEN: %1</translation>
    </message>
    <message numerus="yes">
        <source>CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose one.</source>
        <translation>
            <numerusform>CLOUDFLARE_API_TOKEN vê %n conta; defina CLOUDFLARE_ACCOUNT_ID para escolher uma.</numerusform>
            <numerusform>CLOUDFLARE_API_TOKEN vê %n contas; defina CLOUDFLARE_ACCOUNT_ID para escolher uma.</numerusform>
        </translation>
    </message>
    <message>
        <source>CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.</source>
        <translation>CLOUDFLARE_ACCOUNT_ID não é um ID de conta de 32 caracteres.</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN holds characters a token cannot have.</source>
        <translation>CLOUDFLARE_API_TOKEN tem caracteres que um token não pode ter.</translation>
    </message>
</context>
<context>
    <name>ServeCommand</name>
    <message>
        <source>serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>serve: não é possível ler a credencial %1: CREDENTIALS_DIRECTORY não está definida.</translation>
    </message>
    <message>
        <source>serve: --listen needs HOST:PORT, not &apos;%1&apos;.</source>
        <translation>serve: --listen precisa de HOST:PORT, não “%1”.</translation>
    </message>
    <message>
        <source>serve: cannot listen on %1: %2</source>
        <translation>serve: não é possível escutar em %1: %2</translation>
    </message>
    <message>
        <source>Serving http://%1:%2/metrics</source>
        <translation>Servindo em http://%1:%2/metrics</translation>
    </message>
</context>
<context>
    <name>SettingsSuite</name>
    <message>
        <source>The settings file %1 is damaged: it is not a JSON object.</source>
        <translation>O arquivo de configurações %1 está danificado: não é um objeto JSON.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the settings file %1: %2.</source>
        <translation>Não foi possível ler o arquivo de configurações %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Conectar a Cloudflare</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Adicionar uma conta</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Não foi possível atualizar: %1</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>todos os Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>Updated %1 UTC (%2)</source>
        <translation>Atualizado %1 UTC (%2)</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>%1 Run &apos;tallyglass-cli tokens file&apos; to keep tokens in a file only you can read, or pass the token in CLOUDFLARE_API_TOKEN.</source>
        <translation>%1 Execute “tallyglass-cli tokens file” para guardar os tokens em um arquivo que só você pode ler, ou passe o token em CLOUDFLARE_API_TOKEN.</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Couldn&apos;t write %1: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the token in the keyring: %1</source>
        <translation>Não foi possível salvar o token no chaveiro: %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AccountController</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>Todos os Workers</translation>
    </message>
    <message>
        <source>Workers Free (daily limits)</source>
        <translation>Workers Free (limites diários)</translation>
    </message>
    <message>
        <source>Workers Paid (monthly, billed past included)</source>
        <translation>Workers Paid (mensal, cobrado acima do incluído)</translation>
    </message>
    <message>
        <source>the 1st</source>
        <translation>dia 1</translation>
    </message>
    <message>
        <source>the 2nd</source>
        <translation>dia 2</translation>
    </message>
    <message>
        <source>the 3rd</source>
        <translation>dia 3</translation>
    </message>
    <message>
        <source>the 4th</source>
        <translation>dia 4</translation>
    </message>
    <message>
        <source>the 5th</source>
        <translation>dia 5</translation>
    </message>
    <message>
        <source>the 6th</source>
        <translation>dia 6</translation>
    </message>
    <message>
        <source>the 7th</source>
        <translation>dia 7</translation>
    </message>
    <message>
        <source>the 8th</source>
        <translation>dia 8</translation>
    </message>
    <message>
        <source>the 9th</source>
        <translation>dia 9</translation>
    </message>
    <message>
        <source>the 10th</source>
        <translation>dia 10</translation>
    </message>
    <message>
        <source>the 11th</source>
        <translation>dia 11</translation>
    </message>
    <message>
        <source>the 12th</source>
        <translation>dia 12</translation>
    </message>
    <message>
        <source>the 13th</source>
        <translation>dia 13</translation>
    </message>
    <message>
        <source>the 14th</source>
        <translation>dia 14</translation>
    </message>
    <message>
        <source>the 15th</source>
        <translation>dia 15</translation>
    </message>
    <message>
        <source>the 16th</source>
        <translation>dia 16</translation>
    </message>
    <message>
        <source>the 17th</source>
        <translation>dia 17</translation>
    </message>
    <message>
        <source>the 18th</source>
        <translation>dia 18</translation>
    </message>
    <message>
        <source>the 19th</source>
        <translation>dia 19</translation>
    </message>
    <message>
        <source>the 20th</source>
        <translation>dia 20</translation>
    </message>
    <message>
        <source>the 21st</source>
        <translation>dia 21</translation>
    </message>
    <message>
        <source>the 22nd</source>
        <translation>dia 22</translation>
    </message>
    <message>
        <source>the 23rd</source>
        <translation>dia 23</translation>
    </message>
    <message>
        <source>the 24th</source>
        <translation>dia 24</translation>
    </message>
    <message>
        <source>the 25th</source>
        <translation>dia 25</translation>
    </message>
    <message>
        <source>the 26th</source>
        <translation>dia 26</translation>
    </message>
    <message>
        <source>the 27th</source>
        <translation>dia 27</translation>
    </message>
    <message>
        <source>the 28th</source>
        <translation>dia 28</translation>
    </message>
    <message>
        <source>Free plan limits are account-wide, so All Workers matches what Cloudflare enforces. Each account keeps its own Worker and plan. Limits and prices as of %1.</source>
        <translation>Os limites do plano gratuito valem para a conta toda, então “Todos os Workers” corresponde ao que a Cloudflare aplica. Cada conta mantém o próprio Worker e plano. Limites e preços em %1.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AlertsController</name>
    <message>
        <source>%1 of a limit</source>
        <translation>%1 de um limite</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Tallyglass alerts are on</source>
        <translation>Os alertas do Tallyglass estão ligados</translation>
    </message>
    <message>
        <source>You&apos;ll get a notification like this when a metric nears its limit or suddenly spikes.</source>
        <translation>Você vai receber uma notificação como esta quando uma métrica se aproximar do limite ou disparar de repente.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AppUpdater</name>
    <message>
        <source>The update feed answered HTTP %1.</source>
        <translation>O feed de atualizações respondeu HTTP %1.</translation>
    </message>
    <message>
        <source>Tallyglass %1 is available</source>
        <translation>O Tallyglass %1 está disponível</translation>
    </message>
    <message>
        <source>You have %1. Click to open its download page.</source>
        <translation>Você tem a %1. Clique para abrir a página de download.</translation>
    </message>
    <message>
        <source>Tallyglass is up to date</source>
        <translation>O Tallyglass está atualizado</translation>
    </message>
    <message>
        <source>Version %1 is the newest.</source>
        <translation>A versão %1 é a mais recente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Não foi possível procurar atualizações</translation>
    </message>
</context>
<context>
    <name>Tallyglass::ConnectController</name>
    <message>
        <source>The token can only read analytics. It&apos;s kept in your keyring and sent only to Cloudflare.</source>
        <translation>O token só pode ler dados de análise. Ele fica no seu chaveiro e é enviado somente à Cloudflare.</translation>
    </message>
    <message>
        <source>The token can only read analytics. It stays on this computer and is sent only to Cloudflare.</source>
        <translation>O token só pode ler dados de análise. Ele fica neste computador e é enviado somente à Cloudflare.</translation>
    </message>
    <message>
        <source>You can keep the token in a settings file only you can read instead. Anyone who signs in as you, or reads your backups, can read it there.</source>
        <translation>Em vez disso, você pode guardar o token em um arquivo de configurações que só você pode ler. Quem entrar como você, ou ler seus backups, pode lê-lo ali.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::FreedesktopNotifier</name>
    <message>
        <source>Open dashboard</source>
        <translation>Abrir o painel</translation>
    </message>
</context>
<context>
    <name>Tallyglass::PanelRules</name>
    <message>
        <source>Today · resets in %1</source>
        <translation>Hoje · reinicia em %1</translation>
    </message>
    <message>
        <source>This month so far</source>
        <translation>Este mês até agora</translation>
    </message>
    <message>
        <source>This month · about %1 bill</source>
        <translation>Este mês · fatura de cerca de %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassApp</name>
    <message>
        <source>Couldn&apos;t open the Cloudflare dashboard</source>
        <translation>Não foi possível abrir o painel da Cloudflare</translation>
    </message>
    <message>
        <source>No web browser opened %1. Is one installed and set as the default?</source>
        <translation>Nenhum navegador abriu %1. Há um instalado e definido como padrão?</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassWidget</name>
    <message>
        <source>Today&apos;s usage against your plan&apos;s limits.</source>
        <translation>O uso de hoje em relação aos limites do seu plano.</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TrayIcon</name>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Abrir o painel da Cloudflare</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Sair do Tallyglass</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Mostrar o uso</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WelcomeController</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Boas-vindas ao Tallyglass</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Your Workers usage against your plan&apos;s limits, in the tray and on your desktop. Connect Cloudflare with a read-only token: it takes about a minute.</source>
        <translation>O uso dos seus Workers em relação aos limites do seu plano, na bandeja e na área de trabalho. Conecte a Cloudflare com um token somente leitura: leva cerca de um minuto.</translation>
    </message>
    <message>
        <source>Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or a bill catches you out.</source>
        <translation>O Tallyglass se atualiza sozinho a cada 15 minutos e avisa você antes que um limite ou uma fatura pegue você de surpresa.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Adicionar widget</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetHost</name>
    <message>
        <source>Add Widget…</source>
        <translation>Adicionar widget…</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Mover widget</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Remover widget</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetRules</name>
    <message>
        <source>Click the cloud in the system tray → Connect… to add your account.</source>
        <translation>Clique na nuvem da bandeja do sistema → Conectar… para adicionar sua conta.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Tallyglass, small widget</source>
        <translation>Tallyglass, widget pequeno</translation>
    </message>
    <message>
        <source>Tallyglass, medium widget</source>
        <translation>Tallyglass, widget médio</translation>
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
        <translation>Widget do Tallyglass</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TokenCheck</name>
    <message>
        <source>The token holds control characters or non-ASCII text; paste the token exactly as Cloudflare shows it.</source>
        <translation>O token tem caracteres de controle ou texto não ASCII; cole o token exatamente como a Cloudflare mostra.</translation>
    </message>
</context>
<context>
    <name>TokenPlace</name>
    <message>
        <source>Couldn&apos;t read the token from the keyring.</source>
        <translation>Não foi possível ler o token do chaveiro.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) can be reached in this session.</source>
        <translation>Nenhum chaveiro (Secret Service) pode ser alcançado nesta sessão.</translation>
    </message>
</context>
<context>
    <name>TokenStore</name>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>O chaveiro não respondeu a tempo</translation>
    </message>
</context>
<context>
    <name>TokensCommand</name>
    <message>
        <source>Tokens are kept in the keyring (Secret Service).</source>
        <translation>Os tokens ficam no chaveiro (Secret Service).</translation>
    </message>
    <message>
        <source>Tokens are kept in %1, readable by you only.</source>
        <translation>Os tokens ficam em %1, que só você pode ler.</translation>
    </message>
    <message>
        <source>tokens: this installation keeps tokens in the settings file (its Info.json has an empty &quot;CFUKeychainGroup&quot;).</source>
        <translation>tokens: esta instalação guarda os tokens no arquivo de configurações (o Info.json dela tem um “CFUKeychainGroup” vazio).</translation>
    </message>
    <message>
        <source>The current account has no token there yet: run tallyglass-cli connect.</source>
        <translation>A conta atual ainda não tem token lá: execute tallyglass-cli connect.</translation>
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
        <translation>Tallyglass: %1 em %2 do plano</translation>
    </message>
</context>
<context>
    <name>UsageSettings</name>
    <message>
        <source>The settings file %1 is damaged: its settings do not decode.</source>
        <translation>O arquivo de configurações %1 está danificado: as configurações dele não podem ser decodificadas.</translation>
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
        <translation>Nenhum limite medido</translation>
    </message>
    <message>
        <source>Under 1% of plan</source>
        <translation>Menos de 1% do plano</translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>Mais cheio: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Boas-vindas ao Tallyglass</translation>
    </message>
</context>
<context>
    <name>WelcomeDoneStep</name>
    <message>
        <source>Find it in the tray</source>
        <translation>Encontre na bandeja</translation>
    </message>
    <message>
        <source>Click the cloud in the system tray to see every metric. It shows the fullest one&apos;s percentage.</source>
        <translation>Clique na nuvem da bandeja do sistema para ver cada métrica. Ela mostra a porcentagem da mais cheia.</translation>
    </message>
    <message>
        <source>Add the desktop widget</source>
        <translation>Adicionar o widget da área de trabalho</translation>
    </message>
    <message>
        <source>Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.</source>
        <translation>Abra o Tallyglass Widgets pelos seus aplicativos e adicione um pelo menu de contexto dele. Nos tamanhos pequeno, médio e grande.</translation>
    </message>
    <message>
        <source>Change things later</source>
        <translation>Mudar depois</translation>
    </message>
    <message>
        <source>The panel&apos;s settings button picks a single Worker, your plan, and more.</source>
        <translation>O botão de configurações do painel escolhe um só Worker, seu plano e mais.</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>Notificações de alerta antecipado</translation>
    </message>
    <message>
        <source>When a metric nears its limit, or suddenly runs far faster than usual.</source>
        <translation>Quando uma métrica se aproxima do limite, ou de repente corre bem mais rápido que o normal.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Alerts need Tallyglass running.</source>
        <translation>Os alertas precisam do Tallyglass em execução.</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Conectar a Cloudflare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Couldn&apos;t change %1: %2</source>
        <translation>Não foi possível alterar %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>a pasta não pode ser criada</translation>
    </message>
</context>
</TS>
