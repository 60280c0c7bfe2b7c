// What a student sees of the page laid out as one column, checked inside the page by the
// Chromium and the Firefox tests alike: nothing to scroll sideways, no line cut at its panel's
// edge, the statement's table whole in its panel, a sentence the lines break flowing on as one
// paragraph, a phone's text, every command a finger's size and, on a screen at least altoFijo
// high or with the drawing beside the column, always in view; the drawing whole in view (on a
// lower screen, no larger than it), beside the column clear of every panel; after a step, the
// focused line in view, clear of the bar and of the drawing. Lengths are CSS pixels. Returns
// the faults found, none when all holds.
(function (letraMinima, dedo, altoFijo, trasUnPaso) {
  const faltas = [];
  const h = document.documentElement;
  const caja = (e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom];
  };
  const e = 1; // rounding of fractional pixels
  const dentro = (r, v) => r[0] >= v[0] - e && r[1] >= v[1] - e && r[2] <= v[2] + e &&
                           r[3] <= v[3] + e;
  const seCruzan = (a, b) => a[0] < b[2] - e && b[0] < a[2] - e && a[1] < b[3] - e &&
                             b[1] < a[3] - e;
  const vista = [0, 0, h.clientWidth, h.clientHeight];
  const fija = h.classList.contains('fija');
  const lado = h.classList.contains('lado');

  if (!h.classList.contains('columna')) faltas.push('no está en columna');
  if (h.scrollWidth > h.clientWidth || scrollX !== 0)
    faltas.push(`la página se desplaza de lado: ${h.scrollWidth} de ${h.clientWidth}`);
  if (fija !== (lado || h.clientHeight >= altoFijo)) faltas.push(`barra y dibujo fijos: ${fija}`);
  for (const id of ['List1', 'List2', 'List3', 'List4']) {
    const l = document.getElementById(id);
    const letra = parseFloat(getComputedStyle(l).fontSize);
    if (letra < letraMinima) faltas.push(`${id}: letra de ${letra}`);
    if (l.hidden) continue;
    for (const o of l.children)
      // A line that flows on with the next (inline) wraps as a paragraph: it has no width to
      // be cut at.
      if (!o.classList.contains('fila') && !o.classList.contains('regla') &&
          getComputedStyle(o).display !== 'inline' && o.scrollWidth > o.clientWidth + e)
        faltas.push(`${id}: línea cortada: «${o.textContent.trim()}»`);
    if (l.scrollWidth > l.clientWidth + e && getComputedStyle(l).overflowX !== 'auto')
      faltas.push(`${id}: más ancha que su panel, sin desplazamiento propio`);
    if (id === 'List1' && l.scrollWidth > l.clientWidth + e)
      faltas.push(`la tabla no cabe en el enunciado: ${l.scrollWidth} de ${l.clientWidth}`);
    for (const o of l.querySelectorAll('.sigue, .sigue + [role=option]'))
      if (getComputedStyle(o).display !== 'inline')
        faltas.push(`${id}: «${o.textContent.trim()}» no sigue en la misma frase`);
    if (caja(l)[2] > vista[2] + e) faltas.push(`${id}: sale por la derecha`);
  }
  const barra = document.getElementById('barra');
  // The bar's commands in the rows the program laid them in, which it made room for.
  const dada = Pagina.columnaDada;
  if (!dada || Math.abs(barra.getBoundingClientRect().height - dada.altoMenu) > e)
    faltas.push(`la barra mide ${barra.getBoundingClientRect().height}, no ${dada && dada.altoMenu}`);
  for (const item of barra.querySelectorAll('.item')) {
    const r = caja(item);
    const letra = parseFloat(getComputedStyle(item).fontSize);
    if (letra < letraMinima) faltas.push(`«${item.textContent}»: letra de ${letra}`);
    if (r[2] - r[0] < dedo - 0.5 || r[3] - r[1] < dedo - 0.5)
      faltas.push(`«${item.textContent}» mide ${r[2] - r[0]} x ${r[3] - r[1]}`);
    if (r[0] < -e || r[2] > vista[2] + e) faltas.push(`«${item.textContent}» fuera de lado`);
    if (fija && !dentro(r, vista)) faltas.push(`«${item.textContent}» fuera de la vista: ${r}`);
  }
  const dibujo = document.getElementById('Picture1');
  const d = dibujo.hidden ? null : caja(dibujo);
  if (d && (d[3] - d[1] > vista[3] + e || d[2] - d[0] > vista[2] + e))
    faltas.push(`el dibujo, ${d}, más grande que la vista`);
  if (d && fija && !dentro(d, vista)) faltas.push(`el dibujo, ${d}, no se ve entero`);
  if (d && fija && seCruzan(d, caja(barra))) faltas.push(`la barra tapa el dibujo, ${d}`);
  if (d && lado)
    for (const id of ['List1', 'List2', 'List3', 'List4', 'Respuesta', 'Label1']) {
      const l = document.getElementById(id);
      if (!l.hidden && seCruzan(d, caja(l))) faltas.push(`el dibujo, al lado, tapa ${id}`);
    }
  if (trasUnPaso) {
    const a = document.activeElement;
    let f = caja(a);
    if (a.getAttribute('role') === 'option') {
      const l = caja(a.parentElement);
      f = [Math.max(f[0], l[0]), Math.max(f[1], l[1]), Math.min(f[2], l[2]), Math.min(f[3], l[3])];
    }
    if (!dentro(f, vista)) faltas.push(`la línea enfocada, ${f}, fuera de la vista`);
    if (fija && seCruzan(f, caja(barra))) faltas.push(`la barra tapa la línea enfocada, ${f}`);
    if (fija && d && a !== dibujo && seCruzan(f, d))
      faltas.push(`el dibujo tapa la línea enfocada, ${f}`);
  }
  return faltas;
})
