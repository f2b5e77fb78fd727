/*
 * Turns a system error number into a sentence a user can read: it looks the number up in a fixed
 * table of Portuguese texts and, for a number the table lacks, builds a text from the number and
 * the system's own description.
 */
#include "platform/files/FailureReason.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::files {

namespace {
// Several numbers share one text: EACCES and EPERM, EBUSY and ETXTBSY, ENXIO and ENODEV.
const std::pair<int, const char*> Motivos[] = {
    {EACCES, "sem permissão de gravação na pasta ou no arquivo"},
    {EPERM, "sem permissão de gravação na pasta ou no arquivo"},
    {EROFS, "o disco só permite leitura"},
    {ENOSPC, "o disco está cheio"},
    {EDQUOT, "o espaço em disco reservado ao usuário acabou"},
    {EFBIG, "o arquivo passa do tamanho que o sistema permite"},
    {ENAMETOOLONG, "o nome do arquivo ou da pasta é longo demais"},
    {EEXIST, "já existe um arquivo ou uma pasta com esse nome"},
    {EISDIR, "há uma pasta com o nome do arquivo"},
    {ENOTDIR, "há um arquivo com o nome da pasta"},
    {ENOENT, "o arquivo ou a pasta não existe"},
    {ELOOP, "o caminho passa por atalhos demais ou em círculo"},
    {EXDEV, "o arquivo e o destino estão em discos diferentes"},
    {EMLINK, "o arquivo ou a pasta não aceita mais nomes"},
    {EBUSY, "o arquivo está em uso por outro programa"},
    {ETXTBSY, "o arquivo está em uso por outro programa"},
    {EAGAIN, "o arquivo está bloqueado por outro programa; tente novamente"},
    {EMFILE, "há arquivos abertos demais; feche outras janelas"},
    {ENFILE, "há arquivos abertos demais no computador; feche outros programas"},
    {ENOMEM, "falta memória"},
    {EIO, "falha de leitura ou gravação no disco"},
    {ENXIO, "o disco não está disponível; verifique se ele foi retirado"},
    {ENODEV, "o disco não está disponível; verifique se ele foi retirado"},
    {EOPNOTSUPP, "o disco não permite essa operação"},
    {ESTALE, "a pasta de rede não está mais disponível"},
    {ETIMEDOUT, "a pasta de rede não responde"},
    {ENOTCONN, "a pasta de rede não está conectada"},
};
}  // namespace

QString FailureReason(int error) {
    // A linear search in table order, so if two names carry the same number on some system, the
    // first entry's text is the one returned.
    for (const auto& [numero, texto] : Motivos)
        if (numero == error) return QString::fromUtf8(texto);
    // For an error of 9999 this gives "falha número 9999 do sistema (…)", holding the system's
    // text for it read in the local encoding.
    return QStringLiteral("falha número %1 do sistema (%2)")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace platform::files
