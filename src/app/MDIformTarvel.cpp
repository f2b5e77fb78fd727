/*
 * The main MDI window: it builds its menu bar from the Itens table and its toolbar from the Botoes
 * table, and opens each child window by name through the factories in janelas_. AtualizaMenus is
 * the single point that enables each entry. It combines the logged-in user's rules, the entry's
 * kind, and whether the entry's window has a factory. MDIForm_Load runs the start-up checks on the
 * program folder (databases, movement folder, first installation) and then opens the login, after
 * which the menus are evaluated again. Closing closes the child windows first and then asks before
 * quitting.
 */
#include "app/MDIformTarvel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include "app/IconePrograma.h"
#include "app/IconesBarra.h"
#include "app/MotorImpressao.h"
#include "platform/files/FileLookup.h"
#include "platform/files/InstanceLock.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "shell/DiretorioPrograma.h"
#include "shell/EstadoGeral.h"
#include "shell/Sessao.h"
#include "shell/frmSenha.h"
#include "shell/frmSenhaAdm.h"

namespace app {

namespace {

// Decides how CriaMenus builds a row and whether AtualizaMenus may enable it; a row that any other
// row names as pai becomes a submenu whatever its kind, as mnuFinanceiro (Inerte) does, and
// disabling its action greys the whole submenu.
enum class Tipo {
    Menu,    // opens its submenu
    Janela,  // shows a window: available only once that window is built
    Acao,    // runs its handler
    Separador,
    Inerte,  // present, never available
};

// One row of the menu table; pai must name a row placed earlier that has children of its own,
// because CriaMenus finds the parent QMenu with map::at. janela is the key looked up in janelas_;
// acao is the member connected to the entry.
struct ItemMenu {
    const char* nome;
    const char* legenda;
    const char* pai;  // nullptr: the menu bar
    Tipo tipo;
    const char* janela;
    void (MDIformTarvel::*acao)();
};

using M = MDIformTarvel;

// The menu tree in the order it is shown.
const ItemMenu Itens[] = {
    {"mnuArquivo", "&Arquivo", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuEmpresas", "&Empresas", "mnuArquivo", Tipo::Janela, "frmEmpresas", &M::mnuEmpresas_Click},
    {"mnuSocios", "&Sócios", "mnuArquivo", Tipo::Janela, "frmSocios", &M::mnuSocios_Click},
    {"mnuTerceiros", "&Terceiros", "mnuArquivo", Tipo::Janela, "frmTerceiros", &M::mnuTerceiros_Click},
    {"mnuSep1", "-", "mnuArquivo", Tipo::Separador, nullptr, nullptr},
    {"mnuSair", "Sai&r", "mnuArquivo", Tipo::Acao, nullptr, &M::mnuSair_Click},
    {"mnuEscrita", "&Redazor Tarvel", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuCodfiscal", "Código Fiscal - &Até 2002", "mnuEscrita", Tipo::Janela, "frmCodFiscal",
     &M::mnuCodfiscal_Click},
    {"mnuCodfiscal03", "&Código Fiscal - 2003", "mnuEscrita", Tipo::Janela, "frmCodFiscal03",
     &M::mnuCodfiscal03_Click},
    {"mnuForCliGeral", "&Fornecedores/Clientes Geral", "mnuEscrita", Tipo::Janela, "frmForCliGeral",
     &M::mnuForCliGeral_Click},
    {"mnuMovICMS", "&Movimento ICMS", "mnuEscrita", Tipo::Janela, "frmMovIcms", &M::mnuMovICMS_Click},
    {"mnuMovIss", "Movimento &ISS", "mnuEscrita", Tipo::Janela, "frmMovIss", &M::mnuMovIss_Click},
    {"mnuIntegracoes", "&Integrações", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuSintegra", "&Sintegra", "mnuIntegracoes", Tipo::Janela, "frmSintegra", &M::mnuSintegra_Click},
    {"mnuLivros", "&Livros", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuLICMS", "&Livros de ICMS", "mnuLivros", Tipo::Janela, "frmLivrosIcms", &M::mnuLICMS_Click},
    {"mnuLISS", "Livros de &ISS", "mnuLivros", Tipo::Janela, "frmLivrosIss", &M::mnuLISS_Click},
    {"mnuTerAE", "&Termo Abert./Encerr.", "mnuLivros", Tipo::Janela, "frmTermo", &M::mnuTerAE_Click},
    {"mnuFinanceiro", "&Financeiro", nullptr, Tipo::Inerte, nullptr, nullptr},
    {"mnuAcumulos", "&Acúmulos", "mnuFinanceiro", Tipo::Inerte, nullptr, nullptr},
    {"mnuHonorarios", "&Honorários", "mnuFinanceiro", Tipo::Inerte, nullptr, nullptr},
    {"mnuListagens", "&Listagens", "mnuFinanceiro", Tipo::Inerte, nullptr, nullptr},
    {"mnuPesquisa", "&Pesquisa", "mnuFinanceiro", Tipo::Inerte, nullptr, nullptr},
    {"mnuRecibos", "&Recibos", "mnuFinanceiro", Tipo::Inerte, nullptr, nullptr},
    {"mnuBaixa", "&Baixa", "mnuRecibos", Tipo::Inerte, nullptr, nullptr},
    {"mnuBancos", "Ban&cos", "mnuRecibos", Tipo::Inerte, nullptr, nullptr},
    {"mnuEmissao", "&Emissão", "mnuRecibos", Tipo::Inerte, nullptr, nullptr},
    {"mnuManutencao", "&Manutenção", "mnuRecibos", Tipo::Inerte, nullptr, nullptr},
    {"mnuPre", "&Pré Digitação", "mnuRecibos", Tipo::Inerte, nullptr, nullptr},
    {"mnuEventos", "&Eventos", "mnuFinanceiro", Tipo::Inerte, nullptr, nullptr},
    {"mnuRelatorios", "&Relatórios", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuRelArq", "&Relatórios de Arquivos", "mnuRelatorios", Tipo::Janela, "frmRelatArq",
     &M::mnuRelArq_Click},
    {"mnuEtiq", "E&tiquetas", "mnuRelatorios", Tipo::Menu, nullptr, nullptr},
    {"mnuEtiqNor", "&Normal", "mnuEtiq", Tipo::Inerte, nullptr, nullptr},
    {"mnuEtiqPdr", "&Padrão", "mnuEtiq", Tipo::Janela, "frmPadrao", &M::mnuEtiqPdr_Click},
    {"mnuJanelas", "&Janelas", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuCascata", "&Cascata", "mnuJanelas", Tipo::Acao, nullptr, &M::mnuCascata_Click},
    {"mnuConfig", "&Config", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuUsuario", "U&suários", "mnuConfig", Tipo::Janela, "frmUsuarios", &M::mnuUsuario_Click},
    {"mnuAjMov", "&Utilitários", "mnuConfig", Tipo::Menu, nullptr, nullptr},
    {"mnuAjIndMov", "Ajuste Individual de &Movimento", "mnuAjMov", Tipo::Janela, "frmAjMov",
     &M::mnuAjIndMov_Click},
    {"mnuMusu", "&Mudar Usuário", "mnuConfig", Tipo::Acao, nullptr, &M::mnuMusu_Click},
    {"mnuAjuda", "Aju&da", nullptr, Tipo::Menu, nullptr, nullptr},
    {"mnuAjuste", "&Ajuste", "mnuAjuda", Tipo::Janela, "frmAjuste", &M::mnuAjuste_Click},
    {"mnuZelmorI", "&Zelmor na Internet", "mnuAjuda", Tipo::Acao, nullptr, &M::mnuZelmorI_Click},
    {"mnuSobre", "&Sobre o Redazor Tarvel...", "mnuAjuda", Tipo::Janela, "frmSobre", &M::mnuSobre_Click},
};

// A toolbar button is identified by its position plus one, and tobMdi_ButtonClick switches on that
// number, so reordering this array also means changing that switch.
struct BotaoBarra {
    const char* dica;    // nullptr: a button with no action, drawn as a gap
    const char* item;    // the menu item whose window (or action) the button shares
    const char* janela;  // a window of its own, when no menu item opens it
    void (*figura)(QPainter&);
};

// The buttons by index - 1.
const BotaoBarra Botoes[MDIformTarvel::NumeroBotoes] = {
    {nullptr, nullptr, nullptr, nullptr},
    {"Cadastro de Empresas", "mnuEmpresas", nullptr, Figuras::Empresas},
    {"Cadastro de Sócios", "mnuSocios", nullptr, Figuras::Socios},
    {"Cadastro de Terceiros", "mnuTerceiros", nullptr, Figuras::Terceiros},
    {nullptr, nullptr, nullptr, nullptr},
    {"Códigos Fiscais", "mnuCodfiscal03", nullptr, Figuras::CodigosFiscais},
    {"Fornecedores e Clientes Geral", "mnuForCliGeral", nullptr, Figuras::ForCli},
    {nullptr, nullptr, nullptr, nullptr},
    {"Movimento de ICMS", "mnuMovICMS", nullptr, Figuras::MovimentoIcms},
    {"Movimento de ISS", "mnuMovIss", nullptr, Figuras::MovimentoIss},
    {nullptr, nullptr, nullptr, nullptr},
    {"Mudar Usuário", "mnuMusu", nullptr, Figuras::MudaUsuario},
    {"Mudar Impressora", nullptr, "frmAtImpr", Figuras::MudaImpressora},
};

// Linear search by name; a name absent from Itens gives nullptr, which AtualizaMenus treats as
// having no window of its own.
const ItemMenu* ItemDe(const QString& nome) {
    for (const auto& i : Itens)
        if (nome == QLatin1String(i.nome)) return &i;
    return nullptr;
}

}  // namespace

// CriaMenus and CriaBarra must run before AtualizaMenus, which reads itens_ with at() and indexes
// botoes_ directly.
MDIformTarvel::MDIformTarvel(TabelaJanelas janelas, QWidget* parent)
    : QMainWindow(parent), janelas_(std::move(janelas)), mdiArea_(new QMdiArea(this)), tobMdi_(nullptr) {
    setObjectName(QStringLiteral("MDIformTarvel"));
    // Every window, dialog and preview of the program carries its icon unless it has a picture of its own.
    QApplication::setWindowIcon(IconePrograma());
    setWindowTitle(QStringLiteral("Redazor Tarvel"));
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea_);
    CriaMenus();
    CriaBarra();
    AtualizaMenus();
    // A desktop business program fills the screen, so that every window it opens has the most room to
    // open whole; it takes the screen's free area itself where no window manager maximizes it.
    if (const QScreen* tela = screen()) setGeometry(tela->availableGeometry());
    // Requested after the geometry, so the window is maximized where a window manager honours it
    // and otherwise keeps the screen's free area.
    setWindowState(Qt::WindowMaximized);
    // Registers this window as the platform's MDI host; the destructor clears the registration
    // only while it still points here, so a later host is left alone.
    platform::ui::setMdiHost(this);
}

MDIformTarvel::~MDIformTarvel() {
    if (platform::ui::mdiHost() == this) platform::ui::setMdiHost(nullptr);
}

void MDIformTarvel::CriaMenus() {
    // The submenus built so far, by name, so that a later row can find its parent.
    std::map<QString, QMenu*> menus;
    for (const auto& i : Itens) {
        const QString nome = QString::fromUtf8(i.nome);
        const QString legenda = QString::fromUtf8(i.legenda);
        // map::at throws std::out_of_range when the parent is not an earlier row with children; a
        // top-level row that is not a submenu would leave pai null for the branches below.
        QMenu* pai = i.pai ? menus.at(QString::fromUtf8(i.pai)) : nullptr;
        QAction* acao = nullptr;
        const bool temFilhos = [&] {
            for (const auto& f : Itens)
                if (f.pai && nome == QLatin1String(f.pai)) return true;
            return false;
        }();
        // Submenus hang under their parent, or on the menu bar when pai is null.
        if (temFilhos) {
            auto* menu = pai ? pai->addMenu(legenda) : menuBar()->addMenu(legenda);
            menu->setObjectName(nome);
            menus[nome] = menu;
            acao = menu->menuAction();
        } else if (i.tipo == Tipo::Separador) {
            acao = pai->addSeparator();
        } else {
            acao = pai->addAction(legenda);
            // Inert rows carry no member, so they get no connection.
            if (i.acao) connect(acao, &QAction::triggered, this, platform::ui::handler(this, i.acao));
        }
        // itens_ gets one action per row, keyed by the row's name, including separators and
        // submenus (as their menuAction), so AtualizaMenus finds every row with at().
        acao->setObjectName(nome);
        itens_[nome] = acao;
    }
    // map::at throws if no row named mnuJanelas has children.
    mnuJanelas_ = menus.at(QStringLiteral("mnuJanelas"));
    // The window list under "&Janelas" follows the open child windows.
    connect(mnuJanelas_, &QMenu::aboutToShow, this, &MDIformTarvel::AtualizaListaJanelas);
}

void MDIformTarvel::CriaBarra() {
    tobMdi_ = addToolBar(QString());
    tobMdi_->setObjectName(QStringLiteral("tobMdi"));
    tobMdi_->setMovable(false);
    // Indexes start at 1 to match botao() and tobMdi_ButtonClick; entry indice-1 of Botoes fills
    // slot indice-1 of botoes_.
    for (int indice = 1; indice <= NumeroBotoes; ++indice) {
        const BotaoBarra& b = Botoes[indice - 1];
        QAction* acao = nullptr;
        // A row with no tip becomes a separator, but it is still pushed into botoes_ so that
        // positions keep lining up with indices.
        if (b.dica) {
            acao = tobMdi_->addAction(IconeDesenhado(b.figura), QString());
            acao->setToolTip(QString::fromUtf8(b.dica));
            // The index is captured by value and the click goes through platform::ui::Guarded.
            connect(acao, &QAction::triggered, this, [this, indice] {
                platform::ui::Guarded([this, indice] { tobMdi_ButtonClick(indice); });
            });
        } else {
            acao = tobMdi_->addSeparator();
        }
        acao->setObjectName(QStringLiteral("tobMdi_%1").arg(indice));
        botoes_.push_back(acao);
    }
}

QAction* MDIformTarvel::item(const QString& nome) const {
    auto it = itens_.find(nome);
    return it == itens_.end() ? nullptr : it->second;
}

// Out of range, e.g. 0 or NumeroBotoes + 1, gives nullptr.
QAction* MDIformTarvel::botao(int indice) const {
    return indice >= 1 && indice <= NumeroBotoes ? botoes_[indice - 1] : nullptr;
}

// The one place that decides what is available: the login's rules for the user logged in, and
// whether the window an item opens has been built.
void MDIformTarvel::AtualizaMenus() {
    const QString& usuario = Geral::UsuarioAtual;
    // A row with no window (submenus, actions, separators) counts as built; e.g. mnuSobre is
    // enabled only while janelas_ holds "frmSobre".
    auto construida = [this](const char* janela) {
        return !janela || janelas_.count(QString::fromUtf8(janela));
    };
    for (const auto& i : Itens) {
        const QString nome = QString::fromUtf8(i.nome);
        // All three conditions must hold, so an inert row is never enabled whatever the user's
        // rules say.
        const bool liberado =
            i.tipo != Tipo::Inerte && shell::ItemLiberado(nome, usuario) && construida(i.janela);
        itens_.at(nome)->setEnabled(liberado);
    }
    for (int indice = 1; indice <= NumeroBotoes; ++indice) {
        const BotaoBarra& b = Botoes[indice - 1];
        // Button 13 names no item and is judged by its own window, frmAtImpr; button 12 shares
        // mnuMusu, which has no window and so counts as built.
        const ItemMenu* i = b.item ? ItemDe(QString::fromUtf8(b.item)) : nullptr;
        const bool liberado =
            b.dica && shell::BotaoLiberado(indice, usuario) && construida(i ? i->janela : b.janela);
        botoes_[indice - 1]->setEnabled(liberado);
    }
}

void MDIformTarvel::AtualizaListaJanelas() {
    // Deletes the previous list's actions, separator included, so repeated openings do not pile up
    // entries.
    for (QAction* a : listaJanelas_) {
        mnuJanelas_->removeAction(a);
        delete a;
    }
    listaJanelas_.clear();
    const auto janelas = mdiArea_->subWindowList();
    // With no child windows, not even the separator is added.
    if (janelas.isEmpty()) return;
    listaJanelas_.push_back(mnuJanelas_->addSeparator());
    int numero = 0;
    for (QMdiSubWindow* w : janelas) {
        ++numero;
        QAction* a = mnuJanelas_->addAction(QStringLiteral("&%1 %2").arg(numero).arg(w->windowTitle()));
        a->setCheckable(true);
        // Only the active child window's entry is checked.
        a->setChecked(w == mdiArea_->activeSubWindow());
        // A QPointer becomes null when the subwindow closes, so choosing an entry for a window
        // already gone does nothing.
        connect(a, &QAction::triggered, this, [this, w = QPointer<QMdiSubWindow>(w)] {
            if (w) mdiArea_->setActiveSubWindow(w);
        });
        listaJanelas_.push_back(a);
    }
}

namespace {

using platform::ui::Msg::Critical;
using platform::ui::Msg::OKOnly;

// Tells a start-up failure under `titulo` and ends the program.
[[noreturn]] void Encerra(const QString& mensagem, const QString& titulo = QStringLiteral("Erro Fatal")) {
    // Shown before EndProgram, which ends with the fatal exit code; the [[noreturn]] lets callers
    // treat each failed check as the end of the branch.
    platform::ui::MsgBox(mensagem, OKOnly + Critical, titulo);
    platform::ui::EndProgram(platform::ui::FatalErrorExitCode);
}

// False for a missing path and for a directory of that name.
bool ExisteArquivo(const QString& caminho) { return QFileInfo(caminho).isFile(); }

// The folder is joined with no separator added, so diretorio must already end with one.
QString ConexaoRegistro(const QString& diretorio, const QString& senha) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=false; Data Source=") +
           diretorio + QStringLiteral("Trabdados.mdb;Jet OLEDB:Database Password=") + senha + u';';
}

// The first installation: the shipped registry becomes the office's registry, and the administrator
// chooses a password at once (Cancel leaves it to the first administrator login).
void PrimeiraInstalacao(const QString& dir) {
    const QString modelo = dir + QStringLiteral("Ajuste.mdb");
    if (!ExisteArquivo(modelo))
        Encerra(QStringLiteral("Ajuste.mdb não está presente no diretório, Sistema Encerrado !"));
    QFile arquivo(modelo);
    // A rename, not a copy: Ajuste.mdb no longer exists afterwards; a failure ends the program
    // with the system's reason.
    if (!arquivo.rename(dir + QStringLiteral("Trabdados.mdb")))
        Encerra(QStringLiteral("Não foi possível renomear Ajuste.mdb para Trabdados.mdb (") +
                arquivo.errorString() + QStringLiteral("), Sistema Encerrado !"));
    // The registry has just been renamed, so the connection carries an empty password.
    shell::frmSenhaAdm senhaAdm(ConexaoRegistro(dir, QString()));
    platform::ui::ShowModal(senhaAdm);
}

// The folder of the movement databases; a plain file of that name would make every movement
// database fail later, so it stops the start-up instead.
void CriaPastaMovimento(const QString& dir) {
    const QFileInfo pasta(dir + QStringLiteral("Tarvel"));
    if (pasta.isDir()) return;
    // exists() follows links and is false for a dangling one, so isSymLink() catches that case as
    // well; a link to a folder already passed isDir().
    if (pasta.exists() || pasta.isSymLink())
        Encerra(QStringLiteral("Tarvel no diretório não é uma pasta, Sistema Encerrado !"));
    // mkdir creates only the last level, inside the program folder.
    if (!QDir(dir).mkdir(QStringLiteral("Tarvel")))
        Encerra(QStringLiteral("Não foi possível criar a pasta Tarvel no diretório, Sistema Encerrado !"));
}

}  // namespace

void MDIformTarvel::MDIForm_Load() {
    // The print engine opens before anything else; MDIForm_Unload closes it on a confirmed exit.
    AbreMotorImpressao();
    Geral::DiretorioSistema = shell::DiretorioPrograma();
    const QString& dir = Geral::DiretorioSistema;
    // The lock on the program folder is taken before any database file is checked or renamed.
    platform::files::HoldInstanceLock(dir);
    if (!ExisteArquivo(dir + QStringLiteral("Trabdados.mdb"))) {
        platform::ui::resetPointer();
        // DefaultButton2 makes No the default, and No ends the program, so only an explicit Yes
        // runs the first installation.
        if (platform::ui::MsgBox(QStringLiteral("Trata-se da primeira instalação ?"),
                                 platform::ui::Msg::YesNo + Critical + platform::ui::Msg::DefaultButton2,
                                 QStringLiteral("Atenção")) == platform::ui::Msg::Yes)
            PrimeiraInstalacao(dir);
        else
            Encerra(QStringLiteral("Trabdados.mdb não está presente no diretório, Sistema Encerrado !"));
    }
    if (!platform::files::FileExists(dir, QStringLiteral("Movimento.mdb"))) {
        platform::ui::resetPointer();
        Encerra(QStringLiteral("Movimento.mdb não está presente no diretório, Sistema Encerrado !"),
                QStringLiteral("Erro Fatal !"));
    }
    CriaPastaMovimento(dir);
    // Both passwords start empty and both connection strings are built from the empty registry
    // password, before the login runs.
    Geral::SenhaCadastro = QString();
    Geral::SenhaMovimento = QString();
    Geral::ConexaoAcesso = ConexaoRegistro(dir, Geral::SenhaCadastro);
    Geral::ConexaoCadastro = Geral::ConexaoAcesso;
    Geral::Cancelado = false;
    // The login is the last step of start-up, so menus are evaluated only once a user is known.
    AbreSessao();
    platform::ui::resetPointer();
}

void MDIformTarvel::AbreSessao() {
    shell::frmSenha login(this);
    platform::ui::ShowModal(login);
    // Re-evaluated after every login, so a change of user also changes what is available and the
    // title.
    AtualizaMenus();
    setWindowTitle(shell::TituloPrincipal(Geral::UsuarioAtual));
}

void MDIformTarvel::closeEvent(QCloseEvent* event) {
    // The child windows close first, each through its own close handling; one refusal keeps them all.
    event->setAccepted(platform::ui::closeSubWindows(mdiArea_) && !MDIForm_Unload());
}

namespace {
// Returns the box's answer; MDIForm_Unload and mnuSair_Click compare it with different buttons.
int PerguntaSaida() {
    return platform::ui::MsgBox(
        QStringLiteral("Você Quer Realmente Sair ?"),
        platform::ui::Msg::YesNo + platform::ui::Msg::Question + platform::ui::Msg::DefaultButton2,
        QStringLiteral("Mensagem de Saída"));
}
}  // namespace

bool MDIformTarvel::MDIForm_Unload() {
    // True cancels the close in closeEvent; on Yes the print engine closes before the event loop
    // is told to quit.
    if (PerguntaSaida() == platform::ui::Msg::No) return true;
    FechaMotorImpressao();
    QCoreApplication::quit();
    return false;
}

// Ends at once: no close handling runs, so a window with an unsaved record does not stop it.
void MDIformTarvel::mnuSair_Click() {
    if (PerguntaSaida() == platform::ui::Msg::Yes) platform::ui::EndProgram();
}

// An unknown name does nothing, not even the hourglass; a known one runs its factory with the
// hourglass held until it returns.
void MDIformTarvel::Mostra(const QString& janela) {
    auto it = janelas_.find(janela);
    if (it == janelas_.end()) return;
    platform::ui::HourglassGuard ampulheta;
    it->second();
}

void MDIformTarvel::mnuEmpresas_Click() { Mostra(QStringLiteral("frmEmpresas")); }
void MDIformTarvel::mnuSocios_Click() { Mostra(QStringLiteral("frmSocios")); }
void MDIformTarvel::mnuTerceiros_Click() { Mostra(QStringLiteral("frmTerceiros")); }
void MDIformTarvel::mnuCodfiscal_Click() { Mostra(QStringLiteral("frmCodFiscal")); }
void MDIformTarvel::mnuCodfiscal03_Click() { Mostra(QStringLiteral("frmCodFiscal03")); }
void MDIformTarvel::mnuForCliGeral_Click() { Mostra(QStringLiteral("frmForCliGeral")); }
void MDIformTarvel::mnuMovICMS_Click() { Mostra(QStringLiteral("frmMovIcms")); }
void MDIformTarvel::mnuMovIss_Click() { Mostra(QStringLiteral("frmMovIss")); }
void MDIformTarvel::mnuSintegra_Click() { Mostra(QStringLiteral("frmSintegra")); }
void MDIformTarvel::mnuLICMS_Click() { Mostra(QStringLiteral("frmLivrosIcms")); }
void MDIformTarvel::mnuLISS_Click() { Mostra(QStringLiteral("frmLivrosIss")); }
void MDIformTarvel::mnuTerAE_Click() { Mostra(QStringLiteral("frmTermo")); }
void MDIformTarvel::mnuRelArq_Click() { Mostra(QStringLiteral("frmRelatArq")); }
void MDIformTarvel::mnuEtiqPdr_Click() { Mostra(QStringLiteral("frmPadrao")); }
void MDIformTarvel::mnuUsuario_Click() { Mostra(QStringLiteral("frmUsuarios")); }
void MDIformTarvel::mnuAjIndMov_Click() { Mostra(QStringLiteral("frmAjMov")); }
void MDIformTarvel::mnuAjuste_Click() { Mostra(QStringLiteral("frmAjuste")); }
void MDIformTarvel::mnuSobre_Click() { Mostra(QStringLiteral("frmSobre")); }

// Cascades the child windows within the MDI area.
void MDIformTarvel::mnuCascata_Click() { platform::ui::cascadeWithinArea(mdiArea_); }

void MDIformTarvel::mnuZelmorI_Click() {
    platform::ui::setHourglass();
    platform::ui::resetPointer();
}

void MDIformTarvel::mnuMusu_Click() {
    // The hourglass stays on for as long as the modal login lasts.
    platform::ui::HourglassGuard ampulheta;
    AbreSessao();
}

// Only indices with a tip appear here; the separator slots 1, 5, 8 and 11 fall to default. Button
// 6 opens the 2003 fiscal codes, and button 13 opens a window that no menu row has.
void MDIformTarvel::tobMdi_ButtonClick(int indice) {
    switch (indice) {
        case 2:
            mnuEmpresas_Click();
            break;
        case 3:
            mnuSocios_Click();
            break;
        case 4:
            mnuTerceiros_Click();
            break;
        case 6:
            mnuCodfiscal03_Click();
            break;
        case 7:
            mnuForCliGeral_Click();
            break;
        case 9:
            mnuMovICMS_Click();
            break;
        case 10:
            mnuMovIss_Click();
            break;
        case 12:
            mnuMusu_Click();
            break;
        case 13:
            Mostra(QStringLiteral("frmAtImpr"));
            break;
        default:
            break;
    }
}

}  // namespace app
