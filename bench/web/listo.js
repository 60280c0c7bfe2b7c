// The moment a page is ready, noted by the page itself in window.listoEn (ms from the start of
// its navigation): the frame after its load once its title is LISTO_TITULO, or, where that is
// null, once it is any title but the program's own before its start ("Histograma"). Shared by
// medir_web.py and traza.cjs, which put the title in place of LISTO_TITULO.
window.listoEn = null;
(function () {
  const titulo = LISTO_TITULO;
  let visto = false;
  const mira = function () {
    if (visto || document.readyState !== 'complete') return;
    if (titulo === null ? document.title === 'Histograma' : document.title !== titulo) return;
    visto = true;
    requestAnimationFrame(function () {
      setTimeout(function () { window.listoEn = performance.now(); }, 0);
    });
  };
  window.addEventListener('load', function () {
    mira();
    new MutationObserver(mira).observe(document.querySelector('title'),
                                       {childList: true, characterData: true, subtree: true});
  });
})();
