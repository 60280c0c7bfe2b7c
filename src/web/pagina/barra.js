// The menu bar and the keys: its items, choosing a command from the bar or by Alt and its
// letter, F10 and Alt alone, Escape, and Ctrl+P.
Object.assign(Pagina, {
  creaItem(n, caption, tecla, habilitado) {
    const e = document.createElement('div');
    e.setAttribute('role', 'menuitem');
    e.className = 'item';
    e.tabIndex = n === 0 ? 0 : -1;
    // The keys that choose it, for screen readers to say: Alt and its letter.
    e.setAttribute('aria-keyshortcuts', 'Alt+' + tecla.toUpperCase());
    const p = caption.indexOf(tecla);
    e.append(caption.slice(0, p));
    const u = document.createElement('u');
    u.textContent = caption.charAt(p);
    e.append(u, caption.slice(p + 1));
    e.addEventListener('click', () => { Pagina.elige(n, false); });
    // A click or a tap leaves the focus where the student was, as a desktop's menu bar does: a
    // panel the command opens gives it back there when it closes.
    e.addEventListener('mousedown', (ev) => { ev.preventDefault(); });
    Pagina.barra.appendChild(e);
    Pagina.items[n] = e;
    Pagina.teclas[tecla.toLowerCase()] = n;
    Pagina.habilita(n, habilitado);
  },
  habilita(n, v) {
    // Unavailable items stay in the bar's keyboard walk, where a screen reader says so.
    Pagina.items[n].setAttribute('aria-disabled', v ? 'false' : 'true');
  },
  habilitado(n) {
    return Pagina.items[n].getAttribute('aria-disabled') !== 'true' && !Pagina.errorAbierto;
  },
  elige(n, desdeTeclado) {
    if (Pagina.terminado) return;
    if (!Pagina.habilitado(n)) {
      // A command that cannot be chosen now answers: its item takes the focus and a screen
      // reader says it is unavailable.
      if (desdeTeclado) {
        const antes = document.activeElement;
        Pagina.enfocaItem(n);
        Pagina.sostieneFoco(antes);
      }
      return;
    }
    // Where the focus goes, also from the bar, is the program's.
    const previo = document.activeElement;
    Plataforma.antesDeUnaOrden();
    Module._histograma_elige(n);
    if (desdeTeclado) Pagina.sostieneFoco(previo);
  },
  enfocaItem(n) {
    Pagina.items.forEach((e, k) => { e.tabIndex = k === n ? 0 : -1; });
    Pagina.items[n].focus();
  },
  tomaBarra() {
    const n = Pagina.items.findIndex((e, k) => Pagina.habilitado(k));
    Pagina.enfocaItem(n < 0 ? 0 : n);
  },
  // The program gives the focus back to where the student was; where nothing can take it,
  // the bar lets it go all the same.
  dejaBarra() {
    Module._histograma_deja_barra();
    if (Pagina.barra.contains(document.activeElement)) document.activeElement.blur();
  },
  teclaBarra(ev) {
    const n = Pagina.items.indexOf(document.activeElement);
    if (n < 0 || ev.altKey || ev.ctrlKey || ev.metaKey) return;
    const total = Pagina.items.length;
    switch (ev.key) {
      case 'ArrowRight': Pagina.enfocaItem((n + 1) % total); break;
      case 'ArrowLeft': Pagina.enfocaItem((n + total - 1) % total); break;
      case 'Home': Pagina.enfocaItem(0); break;
      case 'End': Pagina.enfocaItem(total - 1); break;
      case 'Enter': case ' ': Pagina.elige(n, true); break;
      case 'Escape': Pagina.dejaBarra(); break;
      default: return;
    }
    ev.preventDefault();
  },
  // Ctrl+P prints the exercise shown; with none shown there is nothing to print, and the key
  // does nothing, as a print command with nothing to print.
  teclaImprimir(ev) {
    if (!(ev.ctrlKey || ev.metaKey) || ev.altKey || ev.shiftKey ||
        (ev.key || '').toLowerCase() !== 'p')
      return false;
    if (Pagina.terminado || Pagina.preparaImpresion() === 0) {
      ev.preventDefault();
      ev.stopPropagation();
    }
    return true;
  },
  // Alt and a command's letter choose it, before the browser's own use of the keys; F10, or
  // Alt pressed and released alone, takes the menu bar, as on the desktop.
  teclaGlobal(ev) {
    // Alt alone so far: pressed now, or held since, with no other key between.
    Pagina.altSolo = ev.key === 'Alt' && (!ev.repeat || Pagina.altSolo);
    Pagina.sostenido = null;
    if (Pagina.teclaImprimir(ev)) return;
    if (Pagina.terminado || Pagina.errorAbierto) return;
    if (ev.altKey && !ev.ctrlKey && !ev.metaKey && ev.key !== 'Alt') {
      const letra = /^Key[A-Z]$/.test(ev.code) ? ev.code.charAt(3).toLowerCase()
                                              : (ev.key || '').toLowerCase();
      const n = Pagina.teclas[letra];
      if (n === undefined) return;
      ev.preventDefault();
      ev.stopPropagation();
      if (!ev.repeat) Pagina.elige(n, true);
      return;
    }
    // Escape closes the information panel on top, as its command does; in the menu bar it
    // leaves the bar (teclaBarra).
    if (ev.key === 'Escape' && !ev.altKey && !ev.ctrlKey && !ev.metaKey && !ev.shiftKey &&
        !Pagina.barra.contains(document.activeElement)) {
      if (Module._histograma_escapa()) {
        ev.preventDefault();
        ev.stopPropagation();
      }
      return;
    }
    if (ev.key === 'F10' && !ev.altKey && !ev.ctrlKey && !ev.metaKey && !ev.shiftKey) {
      ev.preventDefault();
      ev.stopPropagation();
      if (Pagina.barra.contains(document.activeElement)) Pagina.dejaBarra();
      else Pagina.tomaBarra();
    }
  },
  sueltaGlobal(ev) {
    if (ev.key !== 'Alt') return;
    const solo = Pagina.altSolo;
    Pagina.altSolo = false;
    if (!solo || Pagina.terminado || Pagina.errorAbierto) return;
    ev.preventDefault();
    if (Pagina.barra.contains(document.activeElement)) Pagina.dejaBarra();
    else Pagina.tomaBarra();
  },
});
